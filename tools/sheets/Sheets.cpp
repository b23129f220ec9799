/*
 * Draws baked skeletons and atlas frames onto captioned sheets and saves them as PNG files. The
 * write functions turn their input into rows of exhibits, each a caption and a closure that makes
 * a node in a given group. writeSheet then lays the rows out twice, first to learn the size and
 * then to draw. As every exhibit is made twice, on two engines, its closure must give the same
 * result each time and keep no node between calls.
 */
#include "sheets/Sheets.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Shapes.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"

namespace torvane::sheets {

namespace fs = std::filesystem;

namespace {

constexpr double sheetWidth = 1900;
constexpr double gap = 6;
constexpr double captionSize = 12;
constexpr double captionHeight = 16;
constexpr int posesPerRow = 8;
/// Hundreds of sheets of poses take minutes at full size.
constexpr double overviewZoom = 0.5;
constexpr Color backdrop = Color::hex(0x9cc3b0);
constexpr Color ink = Color::hex(0x2e1c14);

struct Exhibit {
    std::string caption;
    std::function<Node&(Group&)> make;
};

// The order of the fields matters, as atlas is initialised from skeleton: Model{name} reads the
// skeleton's JSON file to find its atlas.
struct Model {
    std::string skeleton;
    std::string atlas = atlasOfSkeleton(skeleton);
};

/// Exhibits that stand on one line, which wraps if it must.
using Row = std::vector<Exhibit>;

/// Places the exhibits and returns the size that they take.
Vec2 arrange(Group& sheet, const std::vector<Row>& rows, double zoom) {
    Vec2 size{gap, gap};
    std::vector<std::pair<Node*, Text*>> line;
    Box lineBox;
    // Only a finished line knows its highest top and lowest bottom, so the y positions wait until
    // here. With a top of -80, a bottom of 20 and size.y at 6, the nodes go to y 86 and span 6 to
    // 106, the captions go to 114, and the next line starts at 128. All nodes of a line share one
    // y, which keeps their origins level.
    const auto endLine = [&] {
        for (const auto& [node, caption] : line) {
            node->y = size.y - lineBox.top;
            caption->y = size.y + lineBox.height() + captionHeight / 2;
        }
        size = {std::max(size.x, lineBox.right + gap), size.y + lineBox.height() + captionHeight + gap};
        line.clear();
        lineBox = {};
    };
    for (const Row& row : rows) {
        for (const Exhibit& exhibit : row) {
            Node& node = exhibit.make(sheet);
            node.setScale(zoom);
            // The layout takes this box as relative to the node's origin at its final scale, so it
            // is measured after setScale and before x and y are set.
            const Box box = node.contentBounds();
            Text& caption = sheet.add<Text>(exhibit.caption, TextStyle{.size = captionSize, .color = ink});
            const double width = std::max(box.width(), caption.width()) + gap;
            // The exhibit that does not fit is not in the line yet, so endLine closes the line
            // without it. One that is wider than the sheet gets a line to itself, because an empty
            // line is not ended here.
            if (lineBox.right + width > sheetWidth && !line.empty()) {
                endLine();
            }
            // The width includes one gap, which falls to the left of the exhibit. A box 100 wide
            // at the start of a line has a width of 106 and its centre at 56, so it spans 6 to
            // 106, and the next exhibit begins at 112.
            caption.x = lineBox.right + (width + gap) / 2;
            node.x = caption.x - box.centre().x;
            lineBox = {0, std::min(lineBox.top, box.top), lineBox.right + width, std::max(lineBox.bottom, box.bottom)};
            line.emplace_back(&node, &caption);
        }
        endLine();
    }
    return size;
}

void writeSheet(const std::vector<Row>& rows, const fs::path& png, double zoom) {
    // An engine's size is fixed, so a first one only measures.
    const Vec2 size = arrange(Engine().stage(), rows, zoom);
    Engine engine({.contentSize = {std::ceil(size.x), std::ceil(size.y)}});
    engine.stage().addAt<Rect>(engine.centre(), engine.size(), backdrop);
    arrange(engine.stage(), rows, zoom);
    engine.screenshot(png);
}

/// The baked files with this extension, as resource names, with numbers in their natural order.
std::vector<std::string> bakedFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(resourceDirectory() / folder)) {
        if (entry.path().extension() == extension) {
            names.push_back(entry.path().lexically_relative(resourceDirectory()).replace_extension());
        }
    }
    // The directory iterator promises no order. strverscmp compares runs of digits as numbers,
    // which puts soldier2 before soldier10.
    std::ranges::sort(names, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

SkeletonData loadSkeleton(const std::string& skeleton) {
    return SkeletonData::load(resourceDirectory() / (skeleton + ".json"));
}

/// With `atRest`, the animation shows only a figure that shows nothing before it plays.
Exhibit posed(std::string caption, const Model& model, const std::string& animation, double seconds,
              const std::vector<std::pair<std::string, std::string>>& pieces = {}, bool atRest = false) {
    // Captures by value, as the exhibit outlives these arguments and is made more than once.
    return {std::move(caption), [=](Group& sheet) -> Node& {
                Resources& resources = sheet.engine().resources();
                auto& figure = sheet.add<Skeleton>(resources.skeleton(model.skeleton), resources.atlas(model.atlas));
                for (const auto& [slot, attachment] : pieces) {
                    if (!figure.setAttachment(slot, attachment)) {
                        throw FileError(model.skeleton, fmt::format("no slot {} with {}", slot, attachment));
                    }
                }
                // Tested after the pieces are attached, so a figure that they make visible counts
                // as showing something.
                if (!animation.empty() && !(atRest && !figure.contentBounds().isEmpty())) {
                    figure.setAnimation(0, animation, false);
                    figure.advance(seconds);
                }
                return figure;
            }};
}

// Cuts the animation into eight equal spans and shows the middle of each, or the first listed
// event that falls in it. At 1.6 seconds a span is 0.2, so the third pose is at 0.50. An event at
// 0.45 has index 2 (0.45 / 0.2 = 2.25), so that pose moves to 0.45 and is captioned with the
// event's name. A second event in the same span is not shown.
Row posesOf(const Model& model, const SkeletonData::Animation& animation) {
    const double interval = animation.duration / posesPerRow;
    Row row;
    for (int index = 0; index < posesPerRow; ++index) {
        const double seconds = interval * (index + 0.5);
        const auto event = std::ranges::find_if(animation.events, [&](const SkeletonEvent& candidate) {
            return static_cast<int>(candidate.time / interval) == index;
        });
        const bool isEvent = event != animation.events.end();
        const double shown = isEvent ? event->time : seconds;
        const std::string caption = fmt::format("{} {:.2f}", isEvent ? event->name : animation.name, shown);
        row.push_back(posed(caption, model, animation.name, shown));
    }
    return row;
}

void writeFrames(const std::string& atlas, const fs::path& png) {
    Resources resources(resourceDirectory());
    Row row;
    for (const auto& entry : resources.atlas(atlas).frames) {
        // Captures by reference, unlike posed(), so the row must be drawn before this function
        // returns.
        row.push_back({entry.first, [&](Group& sheet) -> Node& {
                           return sheet.add<Image>(sheet.engine().resources().atlas(atlas), entry.first);
                       }});
    }
    writeSheet({row}, png, 1);
}

} // namespace

std::vector<std::string> findSkeletons(const std::string& pattern) {
    std::vector<std::string> names = bakedFiles("spine", ".json");
    std::erase_if(names, [&](const std::string& name) { return fnmatch(("*/" + pattern).c_str(), name.c_str(), 0); });
    return names;
}

std::string atlasOfSkeleton(const std::string& skeleton) {
    return readJsonFile(resourceDirectory() / (skeleton + ".json")).at("atlas");
}

void writePoses(const std::vector<std::string>& skeletons, const fs::path& png, const SheetOptions& options) {
    std::vector<Row> rows;
    for (const std::string& skeleton : skeletons) {
        const Model model{skeleton};
        const SkeletonData data = loadSkeleton(skeleton);
        for (const auto& [name, animation] : data.animations) {
            // A requested animation that a skeleton lacks is passed over, so a skeleton may add no
            // rows at all.
            if (options.animations.empty() || std::ranges::count(options.animations, name) > 0) {
                rows.push_back(posesOf(model, animation));
            }
        }
    }
    writeSheet(rows, png, options.zoom);
}

void writeLineUp(const std::vector<std::string>& skeletons, const fs::path& png, const SheetOptions& options) {
    std::vector<Dressed> figures;
    figures.reserve(skeletons.size());
    for (const std::string& skeleton : skeletons) {
        figures.push_back({fs::path(skeleton).filename(), skeleton});
    }
    writeDressed(figures, png, options);
}

void writeDressed(const std::vector<Dressed>& figures, const fs::path& png, const SheetOptions& options) {
    // A share of the duration, not a fixed time: an animation of 2 seconds is shown at 0.9.
    constexpr double shareShown = 0.45;
    Row row;
    for (const auto& [caption, skeleton, pieces] : figures) {
        const SkeletonData data = loadSkeleton(skeleton);
        // Only the first requested animation counts here. A skeleton without it, or without
        // "stand" when none is requested, falls back to its first animation below; one with no
        // animations keeps its set-up pose.
        const auto* shown = data.findAnimation(options.animations.empty() ? "stand" : options.animations.front());
        // A building stands as it was set up, and an effect has nothing to show until it plays.
        const bool atRest = !shown && options.animations.empty();
        if (!shown && !data.animations.empty()) {
            shown = &data.animations.begin()->second;
        }
        row.push_back(posed(caption, {skeleton}, shown ? shown->name : "", shown ? shown->duration * shareShown : 0,
                            pieces, atRest));
    }
    writeSheet({row}, png, options.zoom);
}

void writeAllSheets(const fs::path& directory) {
    // Flattens the name so that the sheets of one kind share a folder: spine/soldier/a becomes
    // spine-soldier-a.png. Also creates that folder, before the write that needs it.
    const auto fileFor = [&](const char* kind, const std::string& name) {
        fs::create_directories(directory / kind);
        return directory / kind / (replaceAll(name, "/", "-") + ".png");
    };
    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& skeleton : findSkeletons("*")) {
        // A line-up needs its whole folder, so the skeletons are grouped here and drawn after the
        // loop, in the order that findSkeletons gave.
        folders[fs::path(skeleton).parent_path()].push_back(skeleton);
        writePoses({skeleton}, fileFor("poses", skeleton), {.zoom = overviewZoom});
    }
    for (const auto& [folder, skeletons] : folders) {
        writeLineUp(skeletons, fileFor("line-ups", folder));
    }
    for (const std::string& atlas : bakedFiles("", ".atlas")) {
        writeFrames(atlas, fileFor("atlases", atlas));
    }
}

} // namespace torvane::sheets
