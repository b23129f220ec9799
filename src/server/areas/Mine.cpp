/*
 * Offers other players' mines to raid and settles the raids. The coins shown with an opponent come
 * back in the uploaded result, where raidMine limits them again before it pays. The raider is the
 * visit's own player, while the owner is loaded from the realm, changed and saved.
 */
#include "server/areas/Mine.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"
#include "server/Gifts.h"
#include "server/News.h"
#include "server/Opponents.h"
#include "server/PassingTime.h"

namespace torvane::server {
namespace {

using namespace protocol;

/// The three are drawn from this many of the nearest level.
constexpr size_t neighbours = 8;

} // namespace

OpponentList mineOpponents(Visit& visit) {
    const std::vector<std::string> shownBefore = split(visit.request.text("preids"), ',');
    std::vector<Realm::Entry> entries = visit.realm.entries();
    std::erase_if(entries, [&](const Realm::Entry& entry) {
        return !entry.hasMine || entry.level < visit.tables.rules.mine.opensAtLevel ||
               entry.playerId == visit.player.id() ||
               std::ranges::count(shownBefore, std::to_string(entry.playerId)) > 0;
    });
    // The order of steps matters: sorting and cutting keep the nearest levels, and only then does
    // the shuffle choose among them. For a visitor of level 20, levels 19 and 21 are equally near.
    // The minimum keeps resize from adding blank entries to a short list.
    std::ranges::stable_sort(
        entries, {}, [&](const Realm::Entry& entry) { return std::abs(entry.level - visit.player.general.level); });
    entries.resize(std::min(entries.size(), neighbours));
    visit.realm.random.shuffle(entries);
    entries.resize(std::min(entries.size(), opponentsOffered));
    OpponentList opponents;
    for (const Realm::Entry& entry : entries) {
        const Player owner = visit.realm.load(entry.playerId);
        Opponent& opponent = opponents.emplace_back(describeOpponent(owner));
        opponent.team = owner.currentTeam(TeamType::MineralTeam);
        opponent.huntCoins = owner.general.mineralsCoins * visit.tables.rules.mine.lootShare;
    }
    return opponents;
}

std::optional<Announcement> raidMine(const PvpResult& result, Visit& visit) {
    Player& raider = visit.player;
    // The caller has checked that againstId is set and is not the raider, who would otherwise be
    // held in two diverging copies.
    Player owner = visit.realm.load(*result.againstId);
    const MineRules& rules = visit.tables.rules.mine;
    std::optional<Announcement> news;
    raider.record(Deed::MineRaid);
    if (result.result == 1) {
        // The raider gets what was on show, even if the owner has collected since; but no more than a full mine's.
        const int mostCoins = static_cast<int>(std::ceil(mineCapacity(owner, visit.tables) * rules.lootShare));
        // With a limit of 500, a claim of 800 pays 500, and a negative or missing claim pays
        // nothing. One diamond is the most.
        const Gift loot{.coins = std::clamp(result.mineralCoins.value_or(0), 0, mostCoins),
                        .diamonds = std::clamp(result.mineralDiamond.value_or(0), 0, 1)};
        give(raider, loot, visit.tables);
        ++raider.wins.mineralWin;
        // The owner may hold less than the raider is paid: with 100 left and a loot of 300, the
        // mine ends at zero.
        owner.general.mineralsCoins = std::max(0, owner.general.mineralsCoins - loot.coins);
        owner.general.mineralsDiamond = std::max(0, owner.general.mineralsDiamond - loot.diamonds);
        sendMail(owner, {.messageType = MailType::MineAttacked, .messageContent = raider.general.name}, visit.now);
        news = raidNews(raider, owner, loot.coins);
    } else {
        // A raid that was not won counts as a defence, and its reward reaches the owner by mail.
        ++owner.wins.mineralDefendWin;
        Mail mail = rewardMail(MailType::MineReward, {.pvpCoins = rules.guardPvpCoins});
        mail.messageReward.name = raider.general.name;
        sendMail(owner, mail, visit.now);
    }
    visit.realm.save(owner);
    return news;
}

} // namespace torvane::server
