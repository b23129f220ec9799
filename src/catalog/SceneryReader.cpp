/*
 * Builds the layered background sets of a land and chooses which set a map uses. readLand reads
 * the land's own layers into a common set, copies that for each named set and lets readLayers
 * replace the layers that the set's row has. Below that, readScenery repeats an entry along x
 * where asked, and sceneryEntry reads the form of a piece from marks in its name.
 */
#include "catalog/SceneryReader.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Strings.h"

namespace torvane::catalog {
namespace {

constexpr double stripLeft = -200;
constexpr double stripWidth = 6000;
constexpr Offset windmillHub{111, 186};
constexpr int setsPerLand = 5;

SceneryEntry sceneryEntry(const std::string& name, double x, double y) {
    // Two names, matched whole, stand for animated skeletons; any other is taken as a frame.
    if (name == "bg_fengche") {
        return {.x = x + windmillHub.x,
                .y = y + windmillHub.y,
                .json = "spine/gameScene/bg_fengche.json",
                .animation = "run"};
    }
    if (name == "bg_anime1") {
        return {.x = x, .y = y, .json = "spine/gameScene/bg_anime1.json", .animation = "loop"};
    }
    const bool isMirrored = name.starts_with('@');
    const bool isStrip = contains(name, "#");
    // Only the leading "@" is cut off; "#" and "_scale" stay part of the frame's name.
    // "@tree_scale" gives the frame "tree_scale", mirrored and at scale 2. A strip ignores the x
    // of its row.
    return {.frame = name.substr(isMirrored ? 1 : 0),
            .x = isStrip ? stripLeft : x,
            .y = y,
            .mirrored = isMirrored,
            .scale = contains(name, "_scale") ? 2.0 : 1.0,
            .stretchedWidth = isStrip ? stripWidth : 0};
}

/// [name, x, y], or [name, x, y, count, step] for a row of them.
void readScenery(DataNode row, std::vector<SceneryEntry>& entries) {
    const std::vector<DataNode> cells = row.items(3, 5);
    if (cells.size() == 4) {
        row.fail("needs a step after its count");
    }
    const bool isRepeated = cells.size() == 5;
    const int count = isRepeated ? cells[3].as<int>() : 1;
    const double step = isRepeated ? cells[4].as<double>() : 0;
    for (int index = 0; index < count; ++index) {
        // Rounded down after the step is multiplied, so the error does not add up: x 10 with step
        // 2.5 gives 10, 12 and 15. A count of 0 adds nothing.
        const double x = std::floor(cells[1].as<double>() + index * step);
        entries.push_back(sceneryEntry(cells[0].as<std::string>(), x, cells[2].as<double>()));
    }
}

} // namespace

void readLayers(DataNode row, BackgroundSet& set) {
    for (SceneryLayer& layer : set.layers) {
        if (const auto entries = row.find(layer.name.c_str())) {
            // Without this, a set would add to the layer copied from the land instead of replacing
            // it.
            layer.entries.clear();
            for (const DataNode& entry : entries->items()) {
                readScenery(entry, layer.entries);
            }
        }
    }
}

std::vector<BackgroundSet> readLand(DataNode land) {
    const auto atlas = land.at("atlas").as<std::string>();
    // The layer names are also the keys that readLayers looks for in the rows.
    BackgroundSet common{.image = atlas + ".png",
                         .imageInfo = atlas,
                         .layers = {{{"bg3", 0.2}, {"bg2", 0.5}, {"bg1", 0.8}, {"static", 1}, {"front1", 1.2}}}};
    readLayers(land, common);

    std::vector<BackgroundSet> sets;
    for (const auto& [name, row] : land.at("sets").members()) {
        BackgroundSet& set = sets.emplace_back(common);
        set.name = name;
        readLayers(row, set);
    }
    return sets;
}

std::string backgroundNameOf(MapId map) {
    if (map.isCampaign()) {
        constexpr std::array<std::string_view, chapterCount> lands{"Forest", "Snow", "Swamp", "Desert"};
        // The levels of a chapter cycle through its five sets: level 7 of the second world gives
        // "SnowBg2".
        return fmt::format("{}Bg{}", lands[map.world - 1], (map.level - 1) % setsPerLand + 1);
    }
    if (map == mineMap) {
        return "MineBg";
    }
    switch (map.world) {
    case towerPushWorld:
        return "SeaBg1";
    case prologueWorld:
        return "DesertBg1";
    default:
        return "ForestBg1";
    }
}

} // namespace torvane::catalog
