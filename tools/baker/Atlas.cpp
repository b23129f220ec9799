/*
 * Turns SVG drawings into atlases and loose pictures at three densities. planImages groups the
 * sources by atlas and returns one plan for each; running a plan draws its sources and yields
 * jobs, and a job renders and encodes when its `make` is called. For an atlas, each distinct
 * drawing is rendered once, trimmed to its ink, given a place by `pack` and pasted onto one sheet,
 * whose smaller versions are halved from the dense one. Layout is reckoned in points and
 * multiplied by the density where pixels are touched.
 */
#include "baker/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "base/Files.h"
#include "base/Pixels.h"

namespace torvane::baker {

namespace {

/// Everything is rendered once, at the highest density, and halved from there.
constexpr int density = 2;
/// Points around each frame: one pixel at the lowest density, so that filtering never reaches a neighbour.
constexpr int margin = 2;
// In points, so the densest picture may measure 8192 pixels a side.
constexpr int largestSheet = 4096;

// Rounds up to an even side and adds the margin on both ends: 15 and 16 both give 20, and 0 gives
// 4. With even sides, cells start at even points, which are multiples of 4 pixels in the dense
// sheet and stay whole when it is halved twice.
int cellSide(int side) {
    return side + side % 2 + 2 * margin;
}

/// The inked part of a rendered frame in points; a single point if it is blank.
Area trimmed(const Bitmap& bitmap) {
    // The start is rounded down and the end up, so no ink is lost. Ink from pixel 3 to 7 gives x =
    // 3 / 2 = 1 and width (3 + 4 + 1) / 2 - 1 = 3. A blank frame would come to 0 and is raised to
    // 1.
    const Area inked = bitmap.inked();
    const int x = inked.x / density;
    const int y = inked.y / density;
    return {x, y, std::max((inked.x + inked.width + density - 1) / density - x, 1),
            std::max((inked.y + inked.height + density - 1) / density - y, 1)};
}

Outputs imageFiles(const std::string& name, const Bitmap& dense) {
    const Bitmap plain = dense.halved();
    Outputs outputs;
    // The smallest is halved from the plain one, not from the dense one, so both steps are exact
    // halvings.
    for (const auto& [suffix, bitmap] : {std::pair{"@2x", dense}, {"", plain}, {"@0.5x", plain.halved()}}) {
        outputs[name + suffix + ".png"] = bitmap.png();
        outputs[name + suffix + std::string(packedPixelsExtension)] = bitmap.packed();
    }
    return outputs;
}

std::string describe(const Drawing& frame, const Area& place, const Area& part) {
    std::string text = fmt::format(R"(  "{}": {{"x": {}, "y": {}, "width": {}, "height": {})", frame.name, place.x,
                                   place.y, place.width, place.height);
    // A frame that fills its whole drawing needs no source fields; for a trimmed one they tell
    // where the part lay and how large the drawing was.
    if (part.width != frame.width || part.height != frame.height) {
        text += fmt::format(R"(, "sourceX": {}, "sourceY": {}, "sourceWidth": {}, "sourceHeight": {})", part.x, part.y,
                            frame.width, frame.height);
    }
    return text + "}";
}

Outputs makeAtlas(const std::string& name, const std::vector<Drawing>& frames) {
    // Frames that show the same drawing under several names share their pixels.
    std::map<std::string_view, size_t> cellOf;
    std::vector<Bitmap> bitmaps;
    std::vector<Area> parts;
    for (const Drawing& frame : frames) {
        // The new index is the number of bitmaps before this one is added, so `bitmaps` and
        // `parts` stay in step. The map's keys are views into the frames, which outlive it.
        if (cellOf.emplace(frame.svg, bitmaps.size()).second) {
            parts.push_back(trimmed(bitmaps.emplace_back(Bitmap::render(frame, density))));
        }
    }
    // `pack` overwrites x and y, so it works on a copy; `parts` still has to tell where to cut
    // from each bitmap.
    std::vector<Area> places = parts;
    const Area sheet = pack(places);
    // Checked before the sheet is allocated at twice this size in each direction.
    if (std::max(sheet.width, sheet.height) > largestSheet) {
        throw std::runtime_error(fmt::format("the atlas {} is larger than {} points", name, largestSheet));
    }

    Bitmap image(sheet.width * density, sheet.height * density);
    for (size_t cell = 0; cell < bitmaps.size(); ++cell) {
        const auto [x, y, width, height] = parts[cell];
        // The margin of 2 points becomes 4 pixels and is filled from the source as well, not left
        // blank.
        image.paste(bitmaps[cell], {x * density, y * density, width * density, height * density},
                    places[cell].x * density, places[cell].y * density, margin * density);
    }
    std::vector<std::string> lines;
    for (const Drawing& frame : frames) {
        const size_t cell = cellOf.at(frame.svg);
        lines.push_back(describe(frame, places[cell], parts[cell]));
    }
    Outputs outputs = imageFiles(name, image);
    outputs[name + ".atlas"] = fmt::format("{{\"width\": {}, \"height\": {}, \"frames\": {{\n{}}}}}\n", sheet.width,
                                           sheet.height, fmt::join(lines, ",\n"));
    return outputs;
}

/// The frames of all these files in one atlas, and their pictures beside it.
std::vector<Job> imageJobs(const Library& library, const std::filesystem::path& atlas,
                           const std::vector<const Source*>& sources) {
    std::vector<Job> jobs;
    std::vector<Drawing> frames;
    for (const Source* source : sources) {
        // Frames of all the sources are gathered for one atlas, while a picture becomes a job of
        // its own in the atlas's folder.
        std::ranges::move(drawAll(library, *source, "frame"), std::back_inserter(frames));
        for (const Drawing& picture : drawAll(library, *source, "picture")) {
            jobs.push_back(pictureJob(atlas.parent_path() / picture.name, picture));
        }
    }
    if (!frames.empty()) {
        jobs.push_back(atlasJob(atlas, std::move(frames)));
    }
    return jobs;
}

} // namespace

Job atlasJob(const std::string& name, std::vector<Drawing> frames) {
    Job job{.source = frames.empty() ? std::filesystem::path(name) : frames.front().source, .inputs = "atlas " + name};
    std::set<std::string_view> names;
    for (const Drawing& frame : frames) {
        if (!names.insert(frame.name).second) {
            // A second frame of the same name would give the atlas two entries under one key. The
            // error points at the source of the later frame.
            throw FileError(frame.source, fmt::format("the atlas {} already has a frame \"{}\"", name, frame.name));
        }
        job.inputs += '\n' + frame.name + '\n' + frame.svg;
    }
    // The frames are moved into the job last, after the loop has read them, and from then on the
    // job owns what it renders.
    job.make = [name, frames = std::move(frames)] { return makeAtlas(name, frames); };
    return job;
}

Job pictureJob(const std::string& name, Drawing picture) {
    Job job{.source = picture.source, .inputs = "picture " + name + '\n' + picture.svg};
    job.make = [name, picture = std::move(picture)] { return imageFiles(name, Bitmap::render(picture, density)); };
    return job;
}

std::vector<Plan> planImages(const Library& library) {
    std::map<std::string, std::vector<const Source*>> sourcesByAtlas;
    for (const auto& [name, source] : library.sources()) {
        if (!name.starts_with("lib/") && !name.starts_with("rigs/")) {
            // The name is cut at its first dot, so shop.svg and shop.2.svg would share the atlas
            // `shop`. Without a dot the whole name is used.
            sourcesByAtlas[name.substr(0, name.find('.'))].push_back(&source);
        }
    }
    std::vector<Plan> plans;
    plans.reserve(sourcesByAtlas.size());
    for (const auto& entry : sourcesByAtlas) {
        // The entry is copied because the map ends with this function; the library is held by
        // reference and has to outlive the plans.
        plans.emplace_back([&library, entry] { return imageJobs(library, entry.first, entry.second); });
    }
    return plans;
}

Area pack(std::vector<Area>& areas) {
    int widest = cellSide(0);
    double surface = 0;
    for (const Area& area : areas) {
        widest = std::max(widest, cellSide(area.width));
        surface += cellSide(area.width) * cellSide(area.height);
    }
    std::vector<size_t> order(areas.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so areas of equal height keep their given order and the same input gives
    // the same sheet.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return areas[index].height; });

    // Tallest first, each cell drops to the lowest step of the skyline that the earlier ones have left.
    std::vector<int> skyline(std::max(widest, cellSide(static_cast<int>(std::sqrt(surface) * 1.1))));
    // An empty list returns this smallest sheet of 4 by 4. Two areas of 10 by 10 take cells of 14
    // on a skyline 26 wide; the second does not fit beside the first, so they land at (2, 2) and
    // (2, 16) on a sheet of 14 by 28.
    Area sheet{0, 0, cellSide(0), cellSide(0)};
    for (const size_t index : order) {
        Area cell{0, std::numeric_limits<int>::max(), cellSide(areas[index].width), cellSide(areas[index].height)};
        for (int x = 0; x + cell.width <= std::ssize(skyline); x += 2) {
            // Within a level stretch just its left end is tried. Position 0 is always tried, and
            // the skyline is at least as wide as the widest cell, so each cell finds a place.
            if (x > 0 && skyline[x] == skyline[x - 1]) {
                continue;
            }
            // A cell rests on the highest point beneath its whole width. The strict comparison
            // keeps the leftmost of equally low places.
            if (const int y = *std::max_element(&skyline[x], &skyline[x] + cell.width); y < cell.y) {
                cell.x = x;
                cell.y = y;
            }
        }
        // Whatever gap is left under the cell is given up, as the skyline knows one height per
        // column.
        std::fill_n(&skyline[cell.x], cell.width, cell.y + cell.height);
        // The caller gets the corner of the area itself, inside the margin, while the sheet grows
        // by the whole cell.
        areas[index].x = cell.x + margin;
        areas[index].y = cell.y + margin;
        sheet.width = std::max(sheet.width, cell.x + cell.width);
        sheet.height = std::max(sheet.height, cell.y + cell.height);
    }
    return sheet;
}

} // namespace torvane::baker
