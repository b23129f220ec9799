#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace torvane {

class App;

/// One thing on a chapter's map.
struct MapElement {
    enum class Kind { Picture, MirroredPicture, Effect, Chest, Purse, Cage, Cloud };

    Kind kind = Kind::Picture;
    /// The frame or the skeleton.
    std::string name;
    /// The level that a chest or a purse rewards or a cloud hides; for a cage the level's campaign ordinal.
    int level = 0;
    Vec2 position;
};

/// How a chapter's map looks.
struct MapScenery {
    std::string atlas;
    Color sky;
    /// In the order of drawing, with the level points in between.
    std::vector<MapElement> behindPoints;
    std::vector<MapElement> overPoints;
};

/// The scenery of the campaign's maps, read from resources/layouts/MapBGs.json.
class MapBGs {
public:
    explicit MapBGs(App& app);

    /// A chapter without a map of its own has the first one under a darker sky.
    const MapScenery& of(int chapter) const;

private:
    std::vector<MapScenery> chapters_;
    MapScenery spare_;
};

} // namespace torvane
