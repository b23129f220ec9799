/*
 * Stateless text helpers: replacing, splitting, trimming, lower-casing, strict number parsing and
 * conversion between UTF-8 and code points. The scanning loops shorten their own copy of the view,
 * so the caller's text stays untouched. Results are new objects, except that trim returns a view
 * into its argument, which must outlive it.
 */
#include "base/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace torvane {

namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A partial match fails too: "12px" stops at the p, short of the end. Empty text, leading
    // blanks, a leading plus sign and overflow also give nothing.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 and removes nothing, so without the check the loop would never
    // end.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // For blank text both searches give npos, and substr would throw.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return lower;
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const std::optional<double> number = parseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t replacement = 0xfffd;
    std::u32string points;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // Leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
        // For C3 A9 it is 2, and 3 << 6 | 0x29 makes U+00E9.
        const size_t length = std::countl_one(lead);
        char32_t point = lead & (0x7f >> length);
        size_t taken = 1;
        // Stops before a byte that is no continuation, so that byte is read next as a lead.
        for (; taken < length && taken < text.size() && (text[taken] & 0xc0) == 0x80; ++taken) {
            point = point << 6 | (text[taken] & 0x3f);
        }
        const bool sound = length == 0 || (length >= 2 && length <= 4 && taken == length);
        points += sound ? point : replacement;
        text.remove_prefix(taken);
    }
    return points;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        // U+20AC has two followers: the low byte of 0xff80 >> 2 is E0, and the result is E2 82 AC.
        const int followers = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        const unsigned lead = followers == 0 ? 0 : 0xff80 >> followers;
        bytes += static_cast<char>(lead | point >> (6 * followers));
        for (int follower = followers - 1; follower >= 0; --follower) {
            bytes += static_cast<char>(0x80 | (point >> (6 * follower) & 0x3f));
        }
    }
    return bytes;
}

} // namespace torvane
