#pragma once

#include <filesystem>

namespace torvane::ui {

/// From 0 to 10; 0 and below are silent.
struct VolumeLevels {
    static constexpr int full = 10;

    int master = full;
    int music = full;
    int sound = full;
};

/// Reads audiobase.db in the directory, which the first run makes with every level full. A database that cannot be used
/// is logged and gives full levels.
VolumeLevels loadVolumeLevels(const std::filesystem::path& documents);

} // namespace torvane::ui
