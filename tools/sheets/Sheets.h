#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace torvane::sheets {

struct SheetOptions {
    double zoom = 1;
    /// The animations to show; all when empty.
    std::vector<std::string> animations;
};

/// The baked skeletons whose name, without its folder, matches a shell pattern such as "soldier1_*".
std::vector<std::string> findSkeletons(const std::string& pattern);

/// The atlas that a baked skeleton was made for.
std::string atlasOfSkeleton(const std::string& skeleton);

/// A row of poses for each animation of these skeletons. The pose of an event is captioned with its name.
void writePoses(const std::vector<std::string>& skeletons, const std::filesystem::path& png,
                const SheetOptions& options = {});

/// These skeletons standing side by side.
void writeLineUp(const std::vector<std::string>& skeletons, const std::filesystem::path& png,
                 const SheetOptions& options = {});

/// A skeleton that shows other attachments in some of its slots, as the game dresses it.
struct Dressed {
    std::string caption;
    std::string skeleton;
    std::vector<std::pair<std::string, std::string>> pieces; ///< Slot, then attachment.
};

/// These dressed skeletons side by side, posed as in a line-up.
void writeDressed(const std::vector<Dressed>& figures, const std::filesystem::path& png,
                  const SheetOptions& options = {});

/// A line-up for each folder of skeletons, the poses of each skeleton and the frames of each atlas.
void writeAllSheets(const std::filesystem::path& directory);

} // namespace torvane::sheets
