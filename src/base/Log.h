#pragma once

#include <fmt/core.h>

#include <string_view>

/// The developer's console log. It keeps spdlog's heavy headers out of the files that only want to say something.
namespace torvane::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);

/// Messages below this level are dropped. Info to begin with.
void setLevel(Level level);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace torvane::log
