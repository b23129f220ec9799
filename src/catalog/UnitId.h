#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane::catalog {

/// A unit id taken apart: "monsterS4_level20_soul3", "towerEnemy_slow_level8", "baseEnemy_level5_decorateSnow".
struct UnitId {
    std::string name;
    std::optional<int> level;
    std::optional<int> soulLevel;
    std::string decoration;

    /// An id whose suffixes are malformed is kept whole as the name, and so names no record.
    static UnitId parse(std::string_view id);

    std::string text() const;
};

/// The id with its level raised and its other suffixes kept. An id without a level stays as it is.
std::string raiseLevel(std::string_view id, int levels);

/// The first run of digits in a name: 12 for "soldier12_soul", 0 when there is none.
int unitNumber(std::string_view name);

std::string soldierName(int type);
std::string heroName(int heroType);

/// Monsters with a three-digit number share the skeleton of their number modulo 100 but have stats of their own.
bool isEliteVariant(std::string_view name);

/// "monster8" for "monster108"; any other name unchanged.
std::string baseMonsterName(std::string_view name);

/// The bosses and the two siege engines, monster28 and monster29: what a `killBosses` mission counts.
bool countsAsBoss(std::string_view name);

} // namespace torvane::catalog
