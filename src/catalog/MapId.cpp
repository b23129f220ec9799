/*
 * Converts map ids from and to text, sorts maps into kinds of battle and finds the battlefields
 * that stand in for those of elite levels. The functions share no state. Where a lookup finds
 * nothing, the result is an empty optional or, for the kind of battle, Pve.
 */
#include "catalog/MapId.h"

#include <algorithm>
#include <array>

#include "base/Strings.h"

namespace torvane::catalog {

std::optional<MapId> MapId::parse(std::string_view text) {
    const std::vector<std::string> parts = split(text, '-');
    // "2-14" gives two parts, while "2" and "2-14-1" are turned down. The numbers are not held to
    // the campaign's range.
    if (parts.size() != 2) {
        return {};
    }
    const auto world = parseInt(parts[0]);
    const auto level = parseInt(parts[1]);
    if (!world || !level) {
        return {};
    }
    return MapId{*world, *level};
}

std::string MapId::text() const {
    return std::to_string(world) + "-" + std::to_string(level);
}

BattleKind battleKindOf(MapId map) {
    if (map == arenaMap) {
        return BattleKind::Pvp;
    }
    if (map == expeditionMap) {
        return BattleKind::Expedition;
    }
    if (map == mineMap) {
        return BattleKind::Mine;
    }
    // Single maps were compared first because they share world 1000, which has no case here; the
    // drill, 1000-1, thus ends as Pve.
    switch (map.world) {
    case eventWorld:
        return BattleKind::SpecialEvent;
    case towerPushWorld:
        return BattleKind::Tower;
    case bossRushWorld:
        return BattleKind::Boss;
    default:
        return BattleKind::Pve;
    }
}

std::optional<MapId> changeMapOf(MapId eliteLevel) {
    constexpr std::array<MapId, 4> replaced{{{1, 2}, {1, 3}, {1, 10}, {1, 14}}};
    const auto found = std::ranges::find(replaced, eliteLevel);
    if (found == replaced.end()) {
        return {};
    }
    // The position in `replaced` gives the level: 1-10 has index 2 and becomes 700-3, so
    // reordering the array would send levels to other battlefields.
    return MapId{replacementWorld, static_cast<int>(found - replaced.begin()) + 1};
}

} // namespace torvane::catalog
