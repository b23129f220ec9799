/*
 * Runs the daily expedition, a row of sections guarded by the defence teams of other players.
 * `todaysMap` creates the map on first use, and the other functions reach it through that call.
 * The length of `sections` is the progress: it starts at one, and `winSection` appends the next
 * after a win, while all guards are chosen at the start. Sections count from 1 in requests and
 * from 0 in the vectors.
 */
#include "server/areas/Expedition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "server/Campaign.h"
#include "server/Chests.h"
#include "server/Gifts.h"
#include "server/Newcomers.h"
#include "server/News.h"
#include "server/Opponents.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr int sectionsPerChest = 3;

std::vector<SectionGuard> chooseGuards(Visit& visit) {
    const ExpeditionRules& rules = visit.tables.rules.expedition;
    // Has to run before the entries are read, so that rivals it adds to the realm can be chosen.
    ensureRivals(visit.realm);
    std::vector<Realm::Entry> entries = visit.realm.entries();
    std::erase_if(entries,
                  [&](const Realm::Entry& entry) { return !entry.hasDefence || entry.playerId == visit.player.id(); });
    // Each section uses up one entry, so there must be at least as many entries as sections.
    require(entries.size() >= expeditionSections, reason::noSuchPlayer);
    // `min_element` returns the first of equally near levels, so the shuffle decides between them.
    visit.realm.random.shuffle(entries);
    std::vector<SectionGuard> guards;
    for (int index = 0; index < expeditionSections; ++index) {
        // With a first share of 0.5 and a step of 0.1, a player of level 40 gets a target of 20
        // for the first section and 28 for the third.
        const double level = visit.player.general.level * (rules.firstLevelShare + index * rules.levelShareStep);
        const auto nearest = std::ranges::min_element(
            entries, {}, [&](const Realm::Entry& entry) { return std::abs(entry.level - level); });
        guards.push_back({.playerId = nearest->playerId,
                          .playerName = nearest->playerName,
                          .playerLevel = nearest->level,
                          .playerProfile = nearest->profile});
        // Keeps a player from guarding two sections.
        entries.erase(nearest);
    }
    // As entries run out, a later pick can have a lower level than an earlier one. Sorting
    // restores the climb from section to section.
    std::ranges::stable_sort(guards, {}, &SectionGuard::playerLevel);
    return guards;
}

// The guards are chosen once and then kept in the player's `today`, so later requests meet the
// same ones.
ExpeditionMap& todaysMap(Visit& visit) {
    std::optional<ExpeditionMap>& map = visit.player.today.expedition;
    if (!map) {
        map = {.sections = {newSection()}, .infosection = chooseGuards(visit)};
    }
    return *map;
}

/// The section of the query, from 1, which must have been reached.
int requestedSection(Visit& visit) {
    const int section = visit.request.number("section");
    // Also makes `section - 1` a valid index into both `sections` and `infosection`.
    require(section >= 1 && section <= std::ssize(todaysMap(visit).sections), reason::notReady);
    return section;
}

Gift fillChest(int section, Visit& visit) {
    const ExpeditionRules& rules = visit.tables.rules.expedition;
    const int guardLevel = todaysMap(visit).infosection[section - 1].playerLevel;
    Gift content = rules.purse;
    // Sections 3, 6 and so on hold a chest with a rolled item; the others hold the purse.
    if (section % sectionsPerChest == 0) {
        const Gift souls = visit.tables.roll("expedition", visit.realm.random);
        content = rules.chest;
        content.item = souls.item;
        content.count = souls.count;
    }
    // Replaces the coins of either gift. At section 3, with a guard of level 20, 10 coins and 5
    // more per section, this gives 20 * (10 + 15) = 500.
    content.coins = guardLevel * (rules.coins + section * rules.coinsPerSection);
    return content;
}

ExpeditionReward openSectionChest(Visit& visit) {
    const int section = requestedSection(visit);
    ExpeditionMap& map = todaysMap(visit);
    // Day and section together tell this chest from those of other days and sections.
    const std::string name = fmt::format("expedition {}-{}", visit.player.day, section);
    const RewardItem item =
        toRewardItem(openChest(visit.player, map.sections[section - 1], name, fillChest(section, visit)));
    ExpeditionReward reward{
        .rewardCoins = item.coins, .rewardDiamond = item.diamond, .rewardPvpCoins = item.pvpCoins, .expedtionMap = map};
    if (item.equipmentType != 0) {
        reward.rewardType = 1;
        reward.rewardEquipment = {{.heroType = item.herotype,
                                   .equipmentType = item.equipmentType,
                                   .quality = item.equiomentQuality,
                                   .soulGem = item.soulCount}};
    }
    return reward;
}

} // namespace

Opponent expeditionOpponent(Visit& visit) {
    const int section = requestedSection(visit);
    const Player guard = visit.realm.load(todaysMap(visit).infosection[section - 1].playerId);
    Opponent opponent = describeOpponent(guard);
    opponent.team = guard.currentTeam(TeamType::DefendTeam);
    return opponent;
}

std::optional<Announcement> winSection(int section, Visit& visit) {
    requireWithin(section, 1, expeditionSections);
    std::vector<Section>& sections = todaysMap(visit).sections;
    // The deed is recorded and the fight flag cleared before the section is checked, so a win that
    // no longer fits today's map still counts.
    visit.player.record(Deed::ExpeditionWin);
    visit.player.general.expeditionFight = false;
    // Any other section belongs to a battle that began before midnight.
    if (section != std::ssize(sections) || sections.back().star > 0) {
        return std::nullopt;
    }
    sections.back().star = mostStars;
    sections.back().first = false;
    // Nothing is appended after the last section. Its stars then mark the expedition as finished,
    // and a repeated win returns without news.
    if (section == expeditionSections) {
        return expeditionNews(visit.player);
    }
    // This is what opens the next section, since `requestedSection` accepts numbers up to the
    // length of the list.
    sections.push_back(newSection());
    return std::nullopt;
}

void addExpeditionRoutes(Router& router) {
    router.get("expeditionmap", todaysMap);
    router.get("expeditionmap/open", openSectionChest);
    router.post("expeditionmap/saveopen", confirmChests);
}

} // namespace torvane::server
