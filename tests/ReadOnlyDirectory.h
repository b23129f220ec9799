#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace torvane {

/// What a check saw of a directory that it could not write to.
struct ReadOnlyOutcome {
    std::string skipped; ///< Why this machine could not make the directory read-only; empty when it could.
    std::string said;    ///< What the check returned.
};

namespace readOnly {

inline void send(int pipe, char kind, const std::string& text) {
    const std::string message = kind + text;
    for (size_t sent = 0; sent < message.size();) {
        const ssize_t written = ::write(pipe, message.data() + sent, message.size() - sent);
        if (written <= 0) {
            break;
        }
        sent += written;
    }
}

inline bool writeProcFile(const char* path, const std::string& content) {
    const int file = ::open(path, O_WRONLY);
    if (file < 0) {
        return false;
    }
    const bool isWritten = ::write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(file);
    return isWritten;
}

/// Gives the process a mount namespace of its own: directly when it may, else inside a user namespace in which it is
/// root. Empty on success, else the reason.
inline std::string enterMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) {
        return "";
    }
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return fmt::format("no mount namespace may be made here: {}", std::strerror(errno));
    }
    if (!writeProcFile("/proc/self/setgroups", "deny") ||
        !writeProcFile("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
        !writeProcFile("/proc/self/gid_map", fmt::format("0 {} 1", group))) {
        return fmt::format("the user namespace cannot be mapped: {}", std::strerror(errno));
    }
    return "";
}

/// The flags of the mount below a path that a user namespace may not drop when it mounts that path again.
inline unsigned long lockedFlags(const std::filesystem::path& path) {
    struct statvfs status {};
    if (::statvfs(path.c_str(), &status) != 0) {
        return 0;
    }
    unsigned long flags = 0;
    for (const auto& [kept, flag] : {std::pair{ST_NOSUID, MS_NOSUID},
                                     {ST_NODEV, MS_NODEV},
                                     {ST_NOEXEC, MS_NOEXEC},
                                     {ST_NOATIME, MS_NOATIME},
                                     {ST_NODIRATIME, MS_NODIRATIME},
                                     {ST_RELATIME, MS_RELATIME}}) {
        flags |= (status.f_flag & kept) != 0 ? flag : 0;
    }
    return flags;
}

/// Mounts a directory read-only over itself, seen by this process alone. Empty on success, else the reason.
inline std::string mountReadOnly(const std::filesystem::path& directory) {
    if (std::string why = enterMountNamespace(); !why.empty()) {
        return why;
    }
    const unsigned long flags = lockedFlags(directory);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(directory.c_str(), directory.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, directory.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | flags, nullptr) != 0) {
        return fmt::format("the directory cannot be mounted read-only here: {}", std::strerror(errno));
    }
    return "";
}

} // namespace readOnly

/// Runs a check in a child process that sees `directory` mounted read-only, as on a read-only file system; the rest of
/// the machine still writes there. Permissions cannot show that to root, so this works through a mount namespace.
inline ReadOnlyOutcome onReadOnlyDirectory(const std::filesystem::path& directory,
                                           const std::function<std::string()>& check) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return {.skipped = fmt::format("no pipe: {}", std::strerror(errno))};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return {.skipped = fmt::format("no child process: {}", std::strerror(errno))};
    }
    if (child == 0) {
        ::close(ends[0]);
        if (std::string why = readOnly::mountReadOnly(directory); !why.empty()) {
            readOnly::send(ends[1], 'S', why);
        } else {
            readOnly::send(ends[1], 'R', check());
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got = 0; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, got);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (message.empty()) {
        return {.said = fmt::format("the check ended without a word, status {}", status)};
    }
    const std::string text = message.substr(1);
    return message[0] == 'S' ? ReadOnlyOutcome{.skipped = text} : ReadOnlyOutcome{.said = text};
}

} // namespace torvane
