/*
 * Joins a rig file with the library's drawings. The sheet is read first; optional slots are then
 * checked against the drawings and dropped if their part has none. Later calls turn part names
 * into references to shapes, with an outline suited to the figure's size.
 */
#include "baker/rig/RigFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "baker/rig/RigReader.h"
#include "base/Files.h"
#include "base/Strings.h"

namespace torvane::baker::rig {

namespace fs = std::filesystem;

namespace {

constexpr double outlineWidth = 3;
/// Outlines grow more slowly than the figure, so that a giant stands well beside a goblin.
constexpr double outlineThinning = 0.7;

fs::path templateDirectory(const Library& library) {
    return library.directory() / "rigs" / "templates";
}

} // namespace

RigFile::RigFile(const Library& library, const fs::path& path)
    : library_(library), path_(path), sheet_(readRigSheet(path, templateDirectory(library))) {
    for (Rig& rig : sheet_.rigs) {
        // The first attachment alone decides, whatever others the slot has.
        std::erase_if(rig.slots,
                      [&](const Slot& slot) { return slot.optional && !findPart(slot.attachments.front().part); });
    }
}

std::vector<fs::path> RigFile::findAll(const Library& library) {
    std::vector<fs::path> paths = filesBelow(library.directory() / "rigs", ".rig");
    std::erase_if(paths, [&](const fs::path& path) { return path.parent_path() == templateDirectory(library); });
    return paths;
}

std::string RigFile::atlasOf(const Library& library, const fs::path& path) {
    const std::string name = path.lexically_relative(library.directory() / "rigs");
    // Cuts at the first dot of the whole relative path, so directories must have no dot in their
    // names.
    return "spine/" + name.substr(0, name.find('.'));
}

Element RigFile::usePart(const std::string& part, double size) const {
    const auto reference = findPart(part);
    if (!reference) {
        throw FileError(path_, fmt::format("the part \"{}\" is not drawn", part));
    }
    // When the part is enlarged, its outline grows with it. At size 4 the width given here is 3 /
    // 4^0.7, about 1.14, which ends up roughly 4.5 wide instead of 12.
    const double outline = outlineWidth / std::pow(size, outlineThinning);
    return {"use", {{"href", *reference}, {"stroke", "$ink"}, {"stroke-width", fmt::format("{:.3g}", outline)}}};
}

std::optional<std::string> RigFile::findPart(const std::string& part) const {
    if (contains(part, "#")) {
        return part;
    }
    const std::string own = path_.lexically_relative(library_.directory()).replace_extension();
    // From the closest to the most general: for `a/b.more.rig` the drawings `rigs/a/b.more`,
    // `rigs/a/b` and then the shared parts.
    for (const std::string& name : {own, own.substr(0, own.find('.')), std::string("rigs/parts")}) {
        const auto source = library_.sources().find(name);
        if (source != library_.sources().end() && source->second.shapes.contains(part)) {
            return name + "#" + part;
        }
    }
    return std::nullopt;
}

Element::Attributes paletteAttributes(const Costume& costume) {
    Element::Attributes attributes(costume.palette.begin(), costume.palette.end());
    // Plain values go first and those that mention a variable after them; within both groups the
    // names stay in alphabetical order.
    std::stable_partition(attributes.begin(), attributes.end(),
                          [](const auto& entry) { return !contains(entry.second, "$"); });
    return attributes;
}

} // namespace torvane::baker::rig
