#include "app/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Files.h"

namespace torvane {

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
    : descriptor_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) {
        throw FileError(directory, std::strerror(errno));
    }
    // Any other failure is a file system without locks, which is no reason not to play.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw FileError(
            directory,
            "another copy of the game is using this directory; close it, or give this one its own with --data-dir");
    }
}

DirectoryLock::~DirectoryLock() {
    ::close(descriptor_);
}

} // namespace torvane
