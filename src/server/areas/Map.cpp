/*
 * Takes in the results of battles on the campaign, elite and challenge levels, opens the levels'
 * chests and sells new elite tries. A result goes through gameOver, which checks the body, lets
 * one of two functions record the win and name its experience, then applies the costs, the changed
 * records and the loot before it copies the player's state into the answer. The normal and the
 * elite map share their handlers, told apart by a flag that is fixed when the routes are added.
 * What is done to a campaign level goes through its Section, which must have been reached.
 */
#include <fmt/format.h>

#include "catalog/ActionCost.h"
#include "protocol/GameResult.h"
#include "server/Campaign.h"
#include "server/Chests.h"
#include "server/GeneralUpdate.h"
#include "server/Gifts.h"
#include "server/Roster.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

// The most wins that one upload may claim for a campaign level.
constexpr int mostSweeps = 10;
constexpr int challengeLevels = 6;

/// A win gives as much experience as it cost action points. The sweep's panel shows this much for elite levels too.
constexpr int sweepExperience = catalog::costMapActions;

/// A chest's `rewardType`.
enum class SoulKind { None, Piece, Hero, Soldier };

// Refuses a level outside the campaign in the same way as one not reached yet. Callers write tries
// and purchases through the reference.
Section& reachedSection(Player& player, catalog::MapId level, bool isElite) {
    Section* section = level.isCampaign() ? player.reached(level, isElite) : nullptr;
    require(section, reason::notReady);
    return *section;
}

/// Each of these two records a result and returns the experience that it earned.
int finishCampaignLevel(Player& player, catalog::MapId level, bool isElite, const GameResult& result) {
    Section& section = reachedSection(player, level, isElite);
    // A sweep brings its own number of wins, while a single battle counts as one win if it earned
    // a star. So a sweep of 3 gives 3, two stars without a sweep give 1, and no stars give 0.
    const int wins = result.sweep.value_or(result.star > 0);
    requireWithin(wins, 0, mostSweeps);
    if (isElite) {
        // An unset count stands for the full tries. A lost battle has no wins and so costs no try.
        // The count stops at zero, the value that buyEliteTries looks for.
        section.count = std::max(0, section.count.value_or(Section::eliteTries) - wins);
    }
    player.record(isElite ? Deed::EliteWin : Deed::CampaignWin, wins);
    if (result.sweep) {
        // Only a level that already has all its stars can be swept, so a sweep returns without
        // calling winLevel.
        require(section.star == mostStars, reason::notReady);
        return wins * sweepExperience;
    }
    if (wins > 0) {
        winLevel(player, level, isElite, *result.star);
    }
    return wins * catalog::actionCost(isElite);
}

// Challenges have no Section: a win leaves only a deed, and a loss leaves nothing. The caller
// passes just the two challenge worlds, so whatever is not the tower counts as a boss win.
int finishChallenge(Player& player, catalog::MapId level, const GameResult& result) {
    requireWithin(level.level, 1, challengeLevels);
    if (result.star <= 0) {
        return 0;
    }
    player.record(level.world == catalog::towerPushWorld ? Deed::TowerWin : Deed::BossWin);
    return catalog::costMapActions;
}

GameResultReply gameOver(Visit& visit, bool isElite) {
    const auto result = visit.request.body<GameResult>();
    Player& player = visit.player;
    GameResultReply reply;
    // A body without a chapter reports the prologue, which has no elite form, stars or level
    // number.
    if (!result.chapter) {
        require(!isElite && !result.star && !result.mapLevel);
        finishPrologue(player);
        reply.map = player.map;
        return reply;
    }
    require(result.star && result.mapLevel && *result.star <= mostStars);
    const catalog::MapId level{*result.chapter, result.mapLevel->value};
    const bool isChallenge = level.world == catalog::towerPushWorld || level.world == catalog::bossRushWorld;
    Gift loot{.coins = result.coins.value_or(0), .diamonds = result.diamonds.value_or(0)};
    require(loot.coins >= 0 && loot.diamonds >= 0);
    loot.experience =
        isChallenge ? finishChallenge(player, level, result) : finishCampaignLevel(player, level, isElite, result);
    // Each amount is added to itself, so 150 coins become 300, and the answer names the doubled
    // total. Sweeps, challenges and experience are left out of the event.
    if (!isChallenge && !result.sweep && visit.tables.rules.doubleEvent.includes(visit.now.date.day)) {
        adjust(loot.coins, loot.coins, reason::badRequest);
        adjust(loot.diamonds, loot.diamonds, reason::badRequest);
        reply.doubleCoins = loot.coins;
        reply.doubleDiamond = loot.diamonds;
    }
    changeActions(player, result.actions.value_or(0));
    adjust(player.general.sweepCount, result.sweepCount.value_or(0), reason::noneLeft);
    storeChanged(player, result.updatedHero, result.updatedSoldier, result.updatedEquipment);
    give(player, loot, visit.tables);

    // Copied after give, so that the answer already holds the loot.
    reply.general = player.general;
    reply.equipmentList = player.equipmentList();
    reply.mapList = player.map;
    reply.eliteMap = player.eliteMap;
    // Carries the experience of this result, which is zero after a loss.
    reply.increaseAction = loot.experience;
    return reply;
}

// With the `iscoin` flag the chest holds coins alone: nothing is rolled and no diamonds are added.
Gift fillChest(Visit& visit, catalog::MapId level, bool isElite) {
    const ChestRules& rules = visit.tables.rules.chests;
    const int factor = isElite ? rules.eliteFactor : 1;
    Gift content;
    if (!visit.request.flag("iscoin")) {
        // The roll replaces the whole gift, so diamonds and coins must be set after it.
        content = visit.tables.roll(fmt::format("chest{}", level.world), visit.realm.random);
        content.diamonds = rules.diamonds * factor;
    }
    // With 100 base coins, 10 per level, ordinal 5 and an elite factor of 2, this gives (100 + 50)
    // * 2 = 300.
    content.coins = (rules.coins + rules.coinsPerLevel * level.ordinal()) * factor;
    return content;
}

catalog::MapId requestedLevel(const Request& request) {
    return {request.number("chapter"), request.number("section")};
}

ChestReward openLevelChest(Visit& visit, bool isElite) {
    const catalog::MapId level = requestedLevel(visit.request);
    Section& section = reachedSection(visit.player, level, isElite);
    const std::string name = fmt::format("{} {}", isElite ? "elite" : "map", level.text());
    const RewardItem item = toRewardItem(openChest(visit.player, section, name, fillChest(visit, level, isElite)));
    // Equipment is tested first because a piece can carry a herotype as well. The kind is sent as
    // its position in SoulKind, so a hero goes out as 2 and reordering the enum would change the
    // answer.
    const SoulKind kind = item.equipmentType ? SoulKind::Piece
                          : item.herotype    ? SoulKind::Hero
                          : item.soldierType ? SoulKind::Soldier
                                             : SoulKind::None;
    return {.rewardCoins = item.coins,
            .rewardDiamond = item.diamond,
            .rewardType = static_cast<int>(kind),
            .herotype = item.herotype,
            .equipmentType = item.equipmentType,
            .equiomentQuality = item.equiomentQuality,
            .soldierType = item.soldierType,
            .map = visit.player.map,
            .eliteMap = visit.player.eliteMap};
}

/// The client has paid by now.
ChapterList buyEliteTries(Visit& visit) {
    Section& section = reachedSection(visit.player, requestedLevel(visit.request), true);
    // Tries are only bought when none are left, so finding some means that this is a retry.
    if (section.count == 0) {
        // With a resetEliteCount of 2, purchases pass at a purchaseCount of 0 and 1 and are
        // refused at 2.
        require(section.purchaseCount < visit.player.general.resetEliteCount, reason::noneLeft);
        section.count = Section::eliteTries;
        ++section.purchaseCount;
    }
    return visit.player.eliteMap;
}

std::string resultId(const Request& request) {
    return request.body<GameResult>().requestId;
}

} // namespace

void addMapRoutes(Router& router) {
    router.get("map", [](Visit& visit) { return visit.player.map; });
    router.post("elitemap/purchase", buyEliteTries);
    // The handlers outlive this loop, so they capture the flag by value.
    for (const bool isElite : {false, true}) {
        const std::string area = isElite ? "elitemap" : "map";
        router.post(
            area + "/gameover", [isElite](Visit& visit) { return gameOver(visit, isElite); }, resultId);
        router.get(area + "/open", [isElite](Visit& visit) { return openLevelChest(visit, isElite); });
        router.post(area + "/saveopen", confirmChests);
    }
}

} // namespace torvane::server
