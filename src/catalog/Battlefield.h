#pragma once

#include <array>
#include <string>
#include <vector>

namespace torvane::catalog {

/// A picture in a layer of scenery, placed by its top-left corner.
struct SceneryEntry {
    std::string frame; ///< In the set's atlas; empty for an animated piece.
    double x = 0;
    double y = 0;
    bool mirrored = false;       ///< It still covers x to x + its width.
    double scale = 1;            ///< 2 for a frame that is stored at half size.
    double stretchedWidth = 0;   ///< A strip is stretched to this width; 0 for anything else.
    std::string json, animation; ///< An animated piece: a skeleton that loops at (x, y), drawn from the set's atlas.
};

struct SceneryLayer {
    std::string name;
    double scroll = 1; ///< The share of the camera's movement that it follows.
    std::vector<SceneryEntry> entries;
};

/// The scenery of a battlefield.
struct BackgroundSet {
    std::string name;
    std::string image;     ///< "gameImage/bgForest.png"
    std::string imageInfo; ///< "gameImage/bgForest"
    /// Back to front: bg3, bg2, bg1, static (the ground, behind the units) and front1 (before them).
    std::array<SceneryLayer, 5> layers;
};

/// A castle, tower, barrier or unit that stands on the field as the battle begins.
struct Placement {
    std::string id;
    int x = 0;
    bool operator==(const Placement&) const = default;
};

/// Where units appear, and how far they and the camera go.
struct RefreshPoints {
    int self = 0;
    int enemy = 0;
    int leftBound = 0;
    int rightBound = 0;
    int leftCameraBound = 0;
    int rightCameraBound = 0;
};

struct Battlefield {
    const BackgroundSet* background = nullptr; ///< Never null in a battlefield from the catalogue, which owns it.
    std::vector<Placement> base;
    std::vector<Placement> tower; ///< Towers and barriers. Enemy towers are numbered from 1 in this order.
    std::vector<Placement> role;
    RefreshPoints refreshPoint;
};

} // namespace torvane::catalog
