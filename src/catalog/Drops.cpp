/*
 * Turns a drop table into what a battle or sweep yields. `beginBattle` raises the bonus when the
 * same map is chosen again, and `getFinalDrops` adds it to the table's chances and resets it on a
 * win. Both must share one `DropRateBonus`, which remembers the map and the rates between battles.
 */
#include "catalog/Drops.h"

#include <algorithm>

#include "base/Random.h"

namespace torvane::catalog {
namespace {

constexpr int bonusPerRetry = 10;
constexpr int sweepTicketChance = 30;

const DropEntry* rollOnce(const std::vector<DropEntry>& entries, const DropRateBonus& bonus, Random& random) {
    // A later entry gets its chance only when the earlier ones have missed, so the order of the
    // table shapes the real odds.
    for (const DropEntry& entry : entries) {
        if (random.chance(entry.pro + bonus.normalItemEXRate + (entry.isSPItem ? bonus.specialItemEXRate : 0))) {
            return &entry;
        }
    }
    return nullptr;
}

void add(const DropEntry& entry, DropResult& result) {
    if (entry.cate == DropCate::Diamond) {
        ++result.diamond;
        return;
    }
    const auto item = std::ranges::find(result.items, entry.name, &DroppedItem::name);
    if (item == result.items.end()) {
        result.items.push_back({entry.cate, entry.name, 1});
    } else {
        ++item->num;
    }
}

} // namespace

void DropRateBonus::beginBattle(MapId chosen) {
    if (map != chosen) {
        *this = {.map = chosen};
        return;
    }
    normalItemEXRate += bonusPerRetry;
    specialItemEXRate += bonusPerRetry;
}

DropResult getFinalDrops(const DropTable& table, DropRateBonus& bonus, Random& random, DropOptions options) {
    std::vector<DropEntry> entries = table.entries;
    if (options.sweep) {
        entries.push_back({DropCate::Sweep, "sweep", sweepTicketChance});
    }
    DropResult result;
    const int rolls = random.between(table.maxNum.low, table.maxNum.high) + options.extraRolls;
    for (int roll = 0; roll < rolls; ++roll) {
        if (const DropEntry* won = rollOnce(entries, bonus, random)) {
            add(*won, result);
            // The remaining rolls of this battle already go without the bonus. An ordinary win
            // leaves the special rate standing.
            bonus.normalItemEXRate = 0;
            if (won->isSPItem) {
                bonus.specialItemEXRate = 0;
            }
        }
    }
    return result;
}

} // namespace torvane::catalog
