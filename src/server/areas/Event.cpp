/*
 * Lists the monthly events, accepts invite codes and rewards purchases made during the purchase
 * event. The events run on the days of the month set in the rules, and both the list and the
 * purchase counter test today's date against them. Rewards go out as mail, and an accepted invite
 * sends one to the guest and one to the host.
 */
#include "protocol/Event.h"

#include "base/Strings.h"
#include "server/Gifts.h"
#include "server/Newcomers.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

GameEvent describe(EventType type, const EventDays& days, const Moment& now) {
    return {.eventType = type, .strStart = now.dateText(days.first), .strEnd = now.dateText(days.last)};
}

EventList listEvents(Visit& visit) {
    const Rules& rules = visit.tables.rules;
    EventList events;
    if (rules.doubleEvent.includes(visit.now.date.day)) {
        events.push_back(describe(EventType::Double, rules.doubleEvent, visit.now));
    }
    if (rules.purchaseEvent.includes(visit.now.date.day)) {
        // Each tier becomes an event of its own, with the same dates and the same running total as
        // its progress.
        for (const PurchaseTier& tier : rules.purchaseTiers) {
            GameEvent& event = events.emplace_back(describe(EventType::Consume, rules.purchaseEvent, visit.now));
            event.content = std::to_string(tier.bought);
            event.obj = {
                .coin = tier.gift.coins, .diamonds = tier.gift.diamonds, .finishCount = visit.player.boughtInEvent};
        }
    }
    return events;
}

/// A player's invite code is the number on the profile.
Nothing acceptInvite(Visit& visit) {
    // Reverses the offset added to the id for display: if it were 1000, code 1007 would mean
    // player 7. Text that is not a number counts as code 0.
    const Id hostId = Id{parseInt(visit.request.text("invite")).value_or(0)} - shownIdOffset;
    std::optional<Player> host = visit.realm.find(hostId);
    require(host && hostId != visit.player.id() && !visit.player.wasInvited, reason::badInvite);
    const Mail gift = rewardMail(MailType::InviteReward, visit.tables.rules.inviteGift);
    creditAtCheckpointToo(visit, [&gift](Visit& credited, bool) {
        // The mark has to reach the checkpoint as well, or a full load would let the player accept
        // another invite.
        credited.player.wasInvited = true;
        sendMail(credited.player, gift, credited.now);
    });
    // The host is a separately loaded player, so it needs a visit of its own for the crediting and
    // an explicit save afterwards.
    Visit atHost{visit.request, visit.subject, visit.realm, visit.tables, visit.now, *host};
    creditAtCheckpointToo(atHost, [&gift](Visit& credited, bool) { sendMail(credited.player, gift, credited.now); });
    visit.realm.save(*host);
    return {};
}

} // namespace

void countForPurchaseEvent(Visit& visit, int diamonds) {
    Player& player = visit.player;
    if (!visit.tables.rules.purchaseEvent.includes(visit.now.date.day)) {
        return;
    }
    const int before = player.boughtInEvent;
    adjust(player.boughtInEvent, diamonds, reason::badRequest);
    for (const PurchaseTier& tier : visit.tables.rules.purchaseTiers) {
        // Pays only for tiers crossed by this purchase. Going from 100 to 500 pays tiers 300 and
        // 500, but not 100, which was reached before. One large purchase can thus send several
        // mails.
        if (before < tier.bought && tier.bought <= player.boughtInEvent) {
            Mail mail = rewardMail(MailType::PurchaseReward, tier.gift);
            mail.messageReward.count = tier.bought;
            sendMail(player, mail, visit.now);
        }
    }
}

void addEventRoutes(Router& router) {
    router.get("event", listEvents);
    router.post("event/checkinvite", acceptInvite);
}

} // namespace torvane::server
