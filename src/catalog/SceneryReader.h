#pragma once

#include "catalog/Battlefield.h"
#include "catalog/DataFile.h"
#include "catalog/MapId.h"

namespace torvane::catalog {

/// Replaces those layers of the set that the row has.
void readLayers(DataNode row, BackgroundSet& set);

/// A land of backgrounds.json: its sets, each of which takes the layers that it lacks from the land.
std::vector<BackgroundSet> readLand(DataNode land);

/// The name of the set that dresses a battlefield.
std::string backgroundNameOf(MapId map);

} // namespace torvane::catalog
