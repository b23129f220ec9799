#pragma once

#include <filesystem>

namespace torvane {

/// Keeps a second copy of the game out of a data directory, where each would save over the other. The system lets go of
/// it when the process ends, however it ends.
class DirectoryLock {
public:
    /// Throws FileError when another game has the directory.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor_;
};

} // namespace torvane
