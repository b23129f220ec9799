#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Every `from` becomes `to`. Both are taken literally, and what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

std::string_view trim(std::string_view text);

/// Changes ASCII letters only.
std::string toLower(std::string_view text);

/// The number that the whole text spells, if it spells one.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// The code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace torvane
