#pragma once

#include <optional>

#include "catalog/MapId.h"

namespace torvane {

/// SceneMap.
struct MapParams {
    int chapter = 1;
    /// The level whose overlay opens at once.
    std::optional<int> level;
    /// Left out, the map stays in the mode that the scene wrapper remembers.
    std::optional<bool> isElite;
};

/// SceneMapOverlay: a campaign or challenge level.
struct LevelParams {
    catalog::MapId map;
    bool isElite = false;
    /// A point of the chapter map names its level in text, and a sweep of it sends the level on so.
    bool isLevelText = false;
};

} // namespace torvane
