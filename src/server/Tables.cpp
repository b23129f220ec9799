/*
 * Reads the server's rule tables from the resource files and answers lookups on them. The `fields`
 * methods pair the keys of a record with its members, and the constructor passes the outermost
 * record types to `protocol::fromFile`, while the catalogs take their paths directly. A key here
 * and in its file must change together. The loaded tables are const, so `roll` draws its
 * randomness from the caller's generator and hands back a copy.
 */
#include "server/Tables.h"

#include <algorithm>

#include "base/Strings.h"
#include "protocol/RecordFile.h"

namespace torvane::server {

void Privileges::fields(protocol::Fields& field) {
    field("actionPurchases", actionPurchases);
    field("coinPurchases", coinPurchases);
    field("eliteResets", eliteResets);
    field("arenaRefills", arenaRefills);
    field("sweepTickets", sweepTickets);
}

void RankReward::fields(protocol::Fields& field) {
    field("rank", rank);
    field("gift", gift);
}

void ArenaRules::fields(protocol::Fields& field) {
    field.required("attacks", attacks);
    field("pvpCoinsPerWin", pvpCoinsPerWin);
    field.required("rankRewards", rankRewards);
}

void MineRules::fields(protocol::Fields& field) {
    field("opensAtLevel", opensAtLevel);
    field.required("capacityHours", capacityHours);
    field.required("hoursPerDiamond", hoursPerDiamond);
    field("lootShare", lootShare);
    field("guardPvpCoins", guardPvpCoins);
}

void ChestRules::fields(protocol::Fields& field) {
    field("coins", coins);
    field("coinsPerLevel", coinsPerLevel);
    field("eliteFactor", eliteFactor);
    field("diamonds", diamonds);
}

// `fillChest` computes the coins from `coins` and `coinsPerSection` and overwrites those of
// `purse` and `chest`. It also replaces the item and count of `chest` with a roll of the
// "expedition" pool.
void ExpeditionRules::fields(protocol::Fields& field) {
    field("firstLevelShare", firstLevelShare);
    field("levelShareStep", levelShareStep);
    field("coins", coins);
    field("coinsPerSection", coinsPerSection);
    field("purse", purse);
    field("chest", chest);
}

void StoryRules::fields(protocol::Fields& field) {
    field("firstLevel", firstLevel);
    field("levelsPerStep", levelsPerStep);
    field("diamonds", diamonds);
    field("souls", souls);
    field.required("heroes", heroes);
}

// Both ends are included, so 5 to 7 covers three days. A span cannot cross the end of a month: 28
// to 3 matches no day, and neither does the default 0 to 0.
void EventDays::fields(protocol::Fields& field) {
    field("first", first);
    field("last", last);
}

// `bought` is compared with the running total of the event, not with the size of a single
// purchase.
void PurchaseTier::fields(protocol::Fields& field) {
    field("bought", bought);
    field("gift", gift);
}

// The call to `Gift::fields` puts the gift's keys beside `vip` in the same record, unlike a tier's
// gift, which has a key of its own.
void CalendarDay::fields(protocol::Fields& field) {
    Gift::fields(field);
    field("vip", vip);
}

void Rules::fields(protocol::Fields& field) {
    field.required("groups", groups);
    field("announcement", announcement);
    field("welcome", welcome);
    field("startingGift", startingGift);
    field.required("startingSlots", startingSlots);
    // The position in this list is the VIP level, starting at 0, so the order of the entries
    // matters.
    field.required("privileges", privileges);
    field("challengeAttempts", challengeAttempts);
    field("freeCoinDraws", freeCoinDraws);
    field("soulsPerSpareHero", soulsPerSpareHero);
    field("monthlyPassDays", monthlyPassDays);
    field("inviteGift", inviteGift);
    field.required("arena", arena);
    field.required("mine", mine);
    field.required("chests", chests);
    field.required("expedition", expedition);
    field.required("story", story);
    field("doubleEvent", doubleEvent);
    field("purchaseEvent", purchaseEvent);
    field("purchaseTiers", purchaseTiers);
    field.required("calendar", calendar);
}

void DailyTaskRule::fields(protocol::Fields& field) {
    field.required("id", id);
    field("deed", deed);
    field("need", need);
    field("gift", gift);
    field("coinsPerLevel", coinsPerLevel);
    field("experiencePerLevel", experiencePerLevel);
    field("meal", meal);
    field("needsMonthlyPass", needsMonthlyPass);
    field("givesSweepTickets", givesSweepTickets);
}

void LadderRule::fields(protocol::Fields& field) {
    field.required("id", id);
    field.required("measure", measure);
    field.required("targets", targets);
}

void TaskRules::fields(protocol::Fields& field) {
    field.required("daily", daily);
    field.required("ladders", ladders);
}

// A lot is itself a gift, with its keys beside `weight` and `among`. A filled `among` must be a
// key of `Prizes::lists`, or `roll` throws.
void Lot::fields(protocol::Fields& field) {
    Gift::fields(field);
    field("weight", weight);
    field("among", among);
}

// The draws look up pools by fixed names: "coinDraw" and "diamondDraw", each also with "Guarantee"
// appended, and "expedition" for the section chests.
void Prizes::fields(protocol::Fields& field) {
    field.required("lists", lists);
    field.required("pools", pools);
    field.required("firstDiamondDraw", firstDiamondDraw);
}

void RivalRules::fields(protocol::Fields& field) {
    field.required("highestLevel", highestLevel);
    field.required("lowestLevel", lowestLevel);
    field("curve", curve);
    field("strength", strength);
    field.required("names", names);
}

Tables::Tables(const std::filesystem::path& resources)
    : rewards(catalog::RewardCatalog::load(resources / "catalog/rewards.json")),
      soldiers(resources / "catalog/soldiers.json"),
      rules(protocol::fromFile<Rules>(resources / "server/rules.json")),
      tasks(protocol::fromFile<TaskRules>(resources / "server/tasks.json")),
      prizes(protocol::fromFile<Prizes>(resources / "server/prizes.json")),
      rivals(protocol::fromFile<RivalRules>(resources / "server/rivals.json")) {}

// A level without an entry, a negative one included, makes `at` throw `std::out_of_range`.
const Privileges& Tables::privileges(int vipLevel) const {
    return rules.privileges.at(vipLevel);
}

// The pointer leads into `rules.groups` and is valid as long as these tables are.
const protocol::ServerGroup* Tables::group(protocol::Id id) const {
    const auto found = std::ranges::find(rules.groups, id, &protocol::ServerGroup::id);
    return found == rules.groups.end() ? nullptr : &*found;
}

Gift Tables::roll(const std::string& pool, Random& random) const {
    // An unknown pool name throws `std::out_of_range`.
    const std::vector<Lot>& lots = prizes.pools.at(pool);
    int total = 0;
    for (const Lot& lot : lots) {
        total += lot.weight;
    }
    int ticket = random.between(1, total);
    // Walks the lots, taking each weight off the ticket until nothing is left of it. With weights
    // 5, 3 and 2, a ticket of 7 drops to 2 and then to -1, which picks the second lot. Tickets 1
    // to 5 pick the first, 6 to 8 the second, 9 and 10 the third. The ticket must lie within the
    // total for the search to find a lot.
    const Lot& lot = *std::ranges::find_if(lots, [&](const Lot& lot) { return (ticket -= lot.weight) <= 0; });
    // Copies just the gift part, leaving `weight` and `among` behind, so the item can be filled in
    // without touching the table.
    Gift gift = lot;
    if (!lot.among.empty()) {
        gift.item = replaceAll(lot.item, "{}", random.pick(prizes.lists.at(lot.among)));
    }
    return gift;
}

} // namespace torvane::server
