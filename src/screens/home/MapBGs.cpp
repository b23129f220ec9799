/*
 * Reads the look of the campaign's maps from one JSON file, once, in the constructor. A row holds
 * a name and two coordinates, and readElement() works out from the name alone what kind of thing
 * it is. of() hands out references into this object, which nothing changes after construction.
 */
#include "screens/home/MapBGs.h"

#include "base/Files.h"
#include "catalog/DataFile.h"
#include "catalog/UnitId.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using catalog::DataNode;
using Kind = MapElement::Kind;

constexpr Color spareSky = Color::hex(0x1064b3);

/// Their names end in "_" and a level.
constexpr std::pair<std::string_view, Kind> numberedKinds[] = {
    {"map_baoxiang", Kind::Chest}, {"map_qiandai", Kind::Purse}, {"map_longzi", Kind::Cage}, {"yun", Kind::Cloud}};

// The marks are tried in turn: "@" for a mirrored picture, "fx_" for an effect, then the numbered
// prefixes. "map_baoxiang_3" becomes a chest named "map_baoxiang" of level 3; the split is at the
// last "_" because the prefix holds one too. A "yun" name without "_" stays a plain picture.
MapElement readElement(const DataNode& row) {
    const std::vector<DataNode> cells = row.items(3, 3);
    const auto name = cells[0].as<std::string>();
    const Vec2 position{cells[1].as<double>(), cells[2].as<double>()};
    if (name.starts_with('@')) {
        return {.kind = Kind::MirroredPicture, .name = name.substr(1), .position = position};
    }
    if (name.starts_with("fx_")) {
        return {.kind = Kind::Effect, .name = name, .position = position};
    }
    const size_t split = name.rfind('_');
    for (const auto& [prefix, kind] : numberedKinds) {
        if (name.starts_with(prefix) && split != std::string::npos) {
            return {kind, name.substr(0, split), catalog::unitNumber(name.substr(split)), position};
        }
    }
    return {.name = name, .position = position};
}

void readList(const DataNode& map, const char* list, std::vector<MapElement>& elements) {
    // A map may lack a list, which then adds nothing.
    if (const auto rows = map.find(list)) {
        std::ranges::transform(rows->items(), std::back_inserter(elements), readElement);
    }
}

MapScenery readScenery(const DataNode& map) {
    const auto [red, green, blue] = map.at("sky").as<std::array<double, 3>>();
    // The file gives the sky's channels up to 255, Color takes them up to 1: 51 becomes 0.2.
    MapScenery scenery{.atlas = "spine/map/" + map.at("theme").as<std::string>(),
                       .sky = {red / 255, green / 255, blue / 255}};
    readList(map, "bg", scenery.behindPoints);
    // The order here is the order of drawing, so "bgFront" covers the other two.
    for (const char* list : {"bgMiddle", "yun", "bgFront"}) {
        readList(map, list, scenery.overPoints);
    }
    return scenery;
}

} // namespace

MapBGs::MapBGs(App& /*app*/) {
    catalog::readDataFile(resourceDirectory() / "layouts/MapBGs.json", [this](DataNode root) {
        for (int chapter = 1; chapter <= catalog::chapterCount; ++chapter) {
            chapters_.push_back(readScenery(root.at(fmt::format("map{}", chapter).c_str())));
        }
    });
    // Needs at least one chapter to have been read.
    spare_ = chapters_.front();
    spare_.sky = spareSky;
}

const MapScenery& MapBGs::of(int chapter) const {
    return chapter >= 1 && chapter <= std::ssize(chapters_) ? chapters_[chapter - 1] : spare_;
}

} // namespace torvane
