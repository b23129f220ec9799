/*
 * Plans and builds the skeletons and the atlas for each group of rig files that share one. Named
 * frames are collected first, then writing the skeletons asks for the frame of each part, and only
 * afterwards does the atlas know all that it holds. Identical drawings that the skeletons ask for
 * are stored once, and different looks of one part get numbered names. Measuring and cutting the
 * drawings waits until the atlas job is run.
 */
#include "baker/rig/RigJobs.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/Atlas.h"
#include "baker/rig/RigFile.h"
#include "baker/rig/SkeletonWriter.h"
#include "base/Files.h"

namespace torvane::baker::rig {

namespace fs = std::filesystem;

namespace {

/// Parts are drawn around the middle of a square that reaches this far, and cut down when they are rendered.
constexpr int canvasReach = 1024;
constexpr int inkMargin = 2;

/// The least of the canvas that holds the part and still has its origin in the middle. As an attachment is placed by
/// the middle of its frame, a skeleton can then be written without rendering anything.
Drawing cutDown(Drawing part) {
    const Area ink = Bitmap::measure(part);
    const auto reach = [](int start, int length) {
        // Both sides are measured from the middle: ink from 1000 to 1100 reaches 24 to the left
        // and 76 to the right, so the half width is 76 + 2 = 78. Without ink the margin alone
        // remains.
        const int farthest = length == 0 ? 0 : std::max(canvasReach - start, start + length - canvasReach);
        return std::min(farthest + inkMargin, canvasReach);
    };
    const int across = reach(ink.x, ink.width);
    const int down = reach(ink.y, ink.height);
    part.width = 2 * across;
    part.height = 2 * down;
    part.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)",
                           canvasReach - across, canvasReach - down, part.width, part.height, part.svg);
    return part;
}

/// Collects the frames of one atlas: each look of a part once, however many skeletons wear it.
class PartAtlas {
public:
    PartAtlas(const Library& library, std::string name) : library_(library), name_(std::move(name)) {}

    void addNamed(const RigFile& file, const NamedFrame& frame) {
        // Stored without a look at the names already taken, which is why these have to come before
        // any frameOf().
        frames_.push_back(drawPart(file, frame.part, frame.costume, frame.mirrored));
        frames_.back().name = frame.name;
    }

    std::string frameOf(const RigFile& file, const std::string& part, const Costume& costume) {
        // Remembers the answer, so each look is drawn once per file. The path belongs to the key
        // because the same part name can lead to another drawing from another file.
        std::string& name = known_[{file.path(), part, costume}];
        if (name.empty()) {
            name = add(drawPart(file, part, costume, false));
        }
        return name;
    }

    std::optional<Job> job() const {
        if (frames_.empty()) {
            return std::nullopt;
        }
        Job job = atlasJob(name_, frames_);
        // Works on copies, as the job outlives this atlas. The frames are cut in place, so one
        // copy is good for one run.
        job.make = [name = name_, frames = frames_]() mutable {
            std::ranges::transform(frames, frames.begin(), cutDown);
            return atlasJob(name, frames).make();
        };
        return job;
    }

private:
    Drawing drawPart(const RigFile& file, const std::string& part, const Costume& costume, bool mirrored) const {
        Element use = file.usePart(part, costume.size);
        use.set("scale", fmt::format("{} {}", mirrored ? -costume.size : costume.size, costume.size));
        Element frame{"frame", paletteAttributes(costume), {use}};
        // Keeps what follows the `#`. Without one, find() gives npos, and npos + 1 is 0, so the
        // whole name stays.
        frame.set("name", part.substr(part.find('#') + 1));
        frame.set("size", fmt::format("{0} {0}", 2 * canvasReach));
        frame.set("origin", "center");
        return draw(library_, {.path = file.path()}, frame);
    }

    std::string add(Drawing drawing) {
        if (const auto same = std::ranges::find(frames_, drawing.svg, &Drawing::svg); same != frames_.end()) {
            return same->name;
        }
        const std::string part = drawing.name;
        // The second look of `arm` becomes `arm~2`, the third `arm~3`.
        for (int look = 2; std::ranges::count(frames_, drawing.name, &Drawing::name) > 0; ++look) {
            drawing.name = fmt::format("{}~{}", part, look);
        }
        return frames_.emplace_back(std::move(drawing)).name;
    }

    const Library& library_;
    std::string name_;
    std::vector<Drawing> frames_;
    std::map<std::tuple<fs::path, std::string, Costume>, std::string> known_;
};

std::vector<Job> rigJobs(const Library& library, const fs::path& atlasName, const std::vector<fs::path>& paths) {
    PartAtlas atlas(library, atlasName);
    std::vector<RigFile> files;
    for (const fs::path& path : paths) {
        // These go in first, so that no other look of a part takes their name.
        for (const NamedFrame& frame : files.emplace_back(library, path).sheet().frames) {
            atlas.addNamed(files.back(), frame);
        }
    }
    std::vector<Job> jobs;
    for (const RigFile& file : files) {
        const std::optional<std::string>& borrowed = file.sheet().borrowedAtlas;
        // Refers to `file`, so `files` must not grow any more from here on.
        const FrameNamer frameOf = [&](const std::string& part, const Costume& costume) {
            return borrowed ? part : atlas.frameOf(file, part, costume);
        };
        for (const Rig& rig : file.sheet().rigs) {
            if (rig.baked) {
                jobs.push_back(fileJob(file.path(), atlasName.parent_path() / (rig.name + ".json"),
                                       writeSkeleton(rig, borrowed.value_or(atlasName), frameOf)));
            }
        }
    }
    // Has to come last, as the skeletons above fill the atlas through `frameOf`.
    if (auto job = atlas.job()) {
        jobs.push_back(std::move(*job));
    }
    return jobs;
}

} // namespace

std::vector<Plan> planRigs(const Library& library) {
    std::map<std::string, std::vector<fs::path>> pathsByAtlas;
    for (const fs::path& path : RigFile::findAll(library)) {
        pathsByAtlas[RigFile::atlasOf(library, path)].push_back(path);
    }
    std::vector<Plan> plans;
    plans.reserve(pathsByAtlas.size());
    for (const auto& entry : pathsByAtlas) {
        // No rig file is read until the plan runs. The library is held by reference and must
        // outlive the plans, while the entry is copied because the map ends with this function.
        plans.emplace_back([&library, entry] { return rigJobs(library, entry.first, entry.second); });
    }
    return plans;
}

} // namespace torvane::baker::rig
