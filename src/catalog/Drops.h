#pragma once

#include <string>
#include <vector>

#include "catalog/MapId.h"
#include "catalog/UnitRecord.h"

namespace torvane {
class Random;
}

namespace torvane::catalog {

enum class DropCate { Soul, Diamond, Sweep, Equipment };

struct DropEntry {
    DropCate cate = DropCate::Soul;
    std::string name; ///< A soul id, an item id or "sweep"; a diamond has none.
    int pro = 0;      ///< Percent.
    bool isSPItem = false;
};

/// Each roll tries the entries in order and yields the first that hits, if any.
struct DropTable {
    Range maxNum; ///< How many rolls.
    std::vector<DropEntry> entries;
};

struct DroppedItem {
    DropCate cate = DropCate::Soul;
    std::string name;
    int num = 0;
};

struct DropResult {
    int diamond = 0;
    std::vector<DroppedItem> items;
};

/// Consolation for a player who fights one level again and again: its drop chances rise until something drops.
struct DropRateBonus {
    std::optional<MapId> map;
    int normalItemEXRate = 0;
    int specialItemEXRate = 0;

    /// To be called as each battle is set up, with the chosen map id.
    void beginBattle(MapId chosen);
};

struct DropOptions {
    bool sweep = false; ///< A sweep may also yield a sweep ticket.
    int extraRolls = 0;
};

/// Rolls the drops of a won battle or a sweep. A win spends the bonus.
DropResult getFinalDrops(const DropTable& table, DropRateBonus& bonus, Random& random, DropOptions options = {});

} // namespace torvane::catalog
