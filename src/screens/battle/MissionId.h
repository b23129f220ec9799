#pragma once

#include <string>

#include "catalog/MapId.h"

namespace torvane {

/// The name under which the analytics know a level: "_Normal_1_5" or "_isElite_1_5".
inline std::string missionId(catalog::MapId map, bool isElite) {
    return (isElite ? "_isElite_" : "_Normal_") + std::to_string(map.world) + "_" + std::to_string(map.level);
}

} // namespace torvane
