/*
 * Wraps the POSIX file calls so that a failure arrives as a FileError naming the path. Saving goes
 * through replaceFile, which has writeFile put a complete draft on the disk before the rename
 * makes it visible. The rest finds, prepares or cleans up the directories that the game works in.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace torvane {

namespace fs = std::filesystem;

namespace {

// Owns one descriptor. When the constructor throws, the destructor does not run, so only an open
// descriptor is ever closed.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0) {
            throw FileError(path, std::strerror(errno));
        }
    }
    ~OpenFile() { ::close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

} // namespace

FileError::FileError(const fs::path& path, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", path.string(), reason)) {}

std::string readFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    const auto readSome = [&](char* into, size_t most) {
        while (true) {
            if (const ssize_t count = ::read(file.descriptor, into, most); count >= 0) {
                return static_cast<size_t>(count);
            }
            // A signal may interrupt a read before any data arrives; that is no failure, and the
            // read is tried again.
            if (errno != EINTR) {
                throw FileError(path, std::strerror(errno));
            }
        }
    };
    // Straight into room for the whole file; then on, for a file that has grown meanwhile.
    struct stat status {};
    std::string content(::fstat(file.descriptor, &status) == 0 ? static_cast<size_t>(status.st_size) : 0, '\0');
    size_t filled = 0;
    while (filled < content.size()) {
        const size_t count = readSome(content.data() + filled, content.size() - filled);
        if (count == 0) {
            // The file has shrunk since its size was taken. Cutting the content to what was read
            // also ends the loop.
            content.resize(filled);
        }
        filled += count;
    }
    // This loop also reads the whole of a file whose size is reported as 0, as those under /proc
    // are.
    std::array<char, 65536> buffer;
    while (const size_t count = readSome(buffer.data(), buffer.size())) {
        content.append(buffer.data(), count);
    }
    return content;
}

void writeFile(const fs::path& path, std::string_view content, FileAccess access) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC, access == FileAccess::OwnerOnly ? 0600 : 0644);
    while (!content.empty()) {
        const ssize_t count = ::write(file.descriptor, content.data(), content.size());
        if (count >= 0) {
            // A write may take only part of the content; the next round goes on with what is left.
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            throw FileError(path, std::strerror(errno));
        }
    }
    // Without this wait, the rename in replaceFile could reach the disk before the content does.
    if (::fsync(file.descriptor) != 0) {
        throw FileError(path, std::strerror(errno));
    }
}

void replaceFile(const fs::path& path, std::string_view content, FileAccess access) {
    // The draft lies in the same directory because a rename cannot cross file systems. One left
    // over from a crash is truncated by the next write.
    const fs::path draft = path.string() + ".tmp";
    writeFile(draft, content, access);
    if (::rename(draft.c_str(), path.c_str()) != 0) {
        throw FileError(path, std::strerror(errno));
    }
}

fs::path setAside(const fs::path& path) {
    // Linking and copying both refuse a name that is taken, so nothing is overwritten even if
    // another process creates it meanwhile. With NAME.unreadable1 present, the link fails with
    // EEXIST and number 2 is tried.
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.unreadable{}", path.string(), number);
        // A second name for the same content takes no room; where there can be none, a copy.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        if (errno == EEXIST) {
            continue;
        }
        std::error_code error;
        if (fs::copy_file(path, aside, error)) {
            return aside;
        }
        if (error != std::errc::file_exists) {
            throw FileError(path, "cannot be set aside: " + error.message());
        }
    }
}

void ensureWritableDirectory(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        throw FileError(path, "cannot make this directory: " + error.message());
    }
    // An existing directory passes the step above even when it is read-only, so the permission is
    // asked for separately.
    if (::access(path.c_str(), W_OK) != 0) {
        throw FileError(path, fmt::format("cannot write to this directory: {}", std::strerror(errno)));
    }
}

fs::path resourceDirectory() {
    // A program at /usr/bin/torvane gets /usr/share/torvane, whatever the working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "torvane";
}

fs::path defaultDataDirectory() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules demand. Without HOME too, the path
    // starts from the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "torvane";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "torvane";
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "torvane-XXXXXX";
    // mkdtemp writes the name it chose over the six X characters, so pattern must be a string of
    // its own.
    if (!::mkdtemp(pattern.data())) {
        throw FileError(pattern, std::strerror(errno));
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // The error is collected rather than thrown, since an exception must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace torvane
