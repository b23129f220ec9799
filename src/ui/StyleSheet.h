#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Text.h"

namespace torvane::ui {

class LayoutLine;

/// The named colours and text styles that layouts and code share. An unknown name throws std::invalid_argument.
class StyleSheet {
public:
    /// Throws FileError with the line at fault.
    explicit StyleSheet(const std::filesystem::path& file);

    /// A name, `#rrggbb`, `#rrggbbaa`, or `r,g,b` from 0 to 1.
    Color color(std::string_view word) const;

    /// The style at its own size or, with its outline in proportion, at another.
    TextStyle style(std::string_view name) const;
    TextStyle style(std::string_view name, double size) const;

    /// Takes the options `style`, `size`, `color` and `outline` from a line.
    TextStyle takeStyle(LayoutLine& line, const TextStyle& fallback) const;

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextStyle, std::less<>> styles_;
};

} // namespace torvane::ui
