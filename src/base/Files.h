#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace torvane {

/// A file that is missing, malformed or unwritable. The message names it and is fit to show to the player.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, std::string_view reason);
};

/// The whole file. Throws FileError.
std::string readFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes the file and waits until it is on the disk. Throws FileError, also for a short write.
void writeFile(const std::filesystem::path& path, std::string_view content, FileAccess access = FileAccess::Everyone);

/// Writes beside the file and renames over it, so that a crash leaves the old content or the new. Throws FileError.
void replaceFile(const std::filesystem::path& path, std::string_view content, FileAccess access = FileAccess::Everyone);

/// Keeps what a file that cannot be read holds under a name beside it that no file has yet, `NAME.unreadable1`,
/// `NAME.unreadable2` and on, and returns that name. The file itself stays. Throws FileError.
std::filesystem::path setAside(const std::filesystem::path& path);

/// Makes the directory if need be and proves that it can be written to. Throws FileError.
void ensureWritableDirectory(const std::filesystem::path& path);

/// The read-only data: share/torvane beside the folder of the running program.
std::filesystem::path resourceDirectory();

/// Where the player's files go unless told otherwise: torvane in the XDG data directory.
std::filesystem::path defaultDataDirectory();

/// A fresh directory that is deleted, with all it holds, when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace torvane
