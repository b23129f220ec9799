/*
 * Answers the requests about the player's own state: the full load, edits of the general, the
 * check of actions, the poll for changes and a few small switches. The handlers work on the player
 * held by the visit and reply from it after their changes. The full load may first swap that
 * player for a checkpoint, so everything else it does comes afterwards.
 */
#include <algorithm>

#include "server/Chests.h"
#include "server/GeneralUpdate.h"
#include "server/Gifts.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr int mineAttackCount = 5;

/// Above the tutorial's stages and below the level of the first feature guide.
constexpr int helpStepAfterTutorial = 3;

FullLoad loadAll(Visit& visit) {
    Player& player = visit.player;
    // The client replays an unfinished stage from its start, and needs the stage's free draw and claims again. Orders
    // issued meanwhile stay open, and no id is issued twice.
    if (std::optional<Player> checkpoint =
            player.general.isHelp ? visit.realm.findCheckpoint(player.id()) : std::nullopt) {
        // Both values must be copied before the assignment below overwrites the live player. With
        // a live lastId of 120 and 95 in the checkpoint, numbering goes on from 120.
        checkpoint->orders = player.orders;
        checkpoint->lastId = player.lastId;
        player = *std::move(checkpoint);
    }
    // Set after the restore, which would otherwise bring back the checkpoint's channel. Task
    // rewards depend on this value.
    player.channel = visit.request.text("channelCode");
    // Credited before the belongings are collected, so the reply already includes the result.
    creditOpenedChests(player, visit.tables);
    FullLoad load{player.belongings()};
    load.map = player.map;
    load.eliteMap = player.eliteMap;
    load.juqing = player.juqing;
    load.signMonth = signMonth(visit);
    return load;
}

General updateGeneral(Visit& visit) {
    const auto body = visit.request.body<AccountGeneral>();
    applyRider(visit.player, body, visit.realm);
    return visit.player.general;
}

ActionCheck checkActions(Visit& visit) {
    const int needed = visit.request.number("actions");
    const int taken = visit.request.number("removeAction");
    requireWithin(taken, 0, needed);
    // The test is against the need, not the amount taken. With 5 actions left, a need of 6 and 1
    // to take, the answer is the code and nothing is charged.
    if (visit.player.general.actions < needed) {
        return {.actionCode = std::string(ActionCheck::tooFewActions)};
    }
    changeActions(visit.player, -taken);
    return {.general = visit.player.general};
}

TipsData listChanges(Visit& visit) {
    Player& player = visit.player;
    const ClaimableTasks tasks = claimableTasks(visit);
    // Mail counts as unread as long as it has a message type.
    const auto unread =
        std::ranges::count_if(player.mail, [](const Mail& mail) { return mail.messageType.has_value(); });
    return {.userAnnouncement = visit.realm.takeNews(player),
            .mailCount = static_cast<int>(unread),
            .shopRefresh = player.shop.refreshTime <= visit.now.seconds,
            .awardFree = hasFreeDraw(visit),
            .pvpNewRecord = player.hasNewFight,
            .pvpRankChange = player.hasNewRank,
            .dayCount = tasks.daily,
            .mainCount = tasks.main};
}

General countAttack(Visit& visit) {
    // The type sent by the client must match the one kind of count handled here.
    require(visit.request.number("type") == mineAttackCount);
    adjust(visit.player.general.mineralCount, -1, reason::noneLeft);
    return visit.player.general;
}

General setGuide(Visit& visit) {
    OpenGuides& guides = visit.player.general.openGuideModel;
    const std::string key = visit.request.text("key");
    // With other keys refused, the choice below can treat anything but elite as s1.
    require(key == "elite" || key == "s1");
    (key == "elite" ? guides.elite : guides.s1) = visit.request.number("value") != 0;
    return visit.player.general;
}

General finishTutorial(Visit& visit) {
    General& general = visit.player.general;
    // The guard keeps a repeated call from setting a later help step back. Clearing the flag also
    // ends the checkpoint restore in loadAll.
    if (general.isHelp) {
        general.isHelp = false;
        general.helpStep = helpStepAfterTutorial;
    }
    return general;
}

} // namespace

void addUserRoutes(Router& router) {
    router.get("users", [](Visit& visit) { return visit.player.general; });
    router.post("users", updateGeneral);
    router.get("users/all", loadAll);
    router.get("users/check", checkActions);
    router.get("users/changes", listChanges);
    router.post("users/count", countAttack);
    router.post("users/openguide", setGuide);
    router.post("guide", finishTutorial);
}

} // namespace torvane::server
