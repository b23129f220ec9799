/*
 * Reads named colours and text styles from a file into two maps and resolves them for layouts and
 * code. The constructor uses the same lookups as later callers, so a line may build on names that
 * are already in the maps, but not on those still to come. Styles are handed out as copies, which
 * callers may change without touching the sheet.
 */
#include "ui/StyleSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "base/Strings.h"
#include "ui/Expression.h"
#include "ui/LayoutLine.h"

namespace torvane::ui {

namespace {

// Up to size 15 the outline stays at 1.5; at size 30 it is 3.
double outlineFor(double size) {
    constexpr double thinnest = 1.5;
    constexpr double share = 0.1;
    return std::max(thinnest, size * share);
}

// The size is cut to a whole number before the outline is derived: 24.7 becomes 24 with an outline
// of 2.4. A width of 0 means no outline and stays 0.
void resize(TextStyle& style, double size) {
    style.size = std::floor(size);
    style.outlineWidth = style.outlineWidth > 0 ? outlineFor(style.size) : 0;
}

std::optional<Color> parseHexColor(std::string_view digits) {
    uint32_t bits = 0;
    // Parsing must reach the end, so "12g456" is refused at the g. Wrong lengths, the empty string
    // among them, fail at the size checks below.
    if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) {
        return std::nullopt;
    }
    if (digits.size() == 8) {
        // The last two digits are the alpha: ff800080 gives the colour ff8000 with alpha 128/255,
        // about 0.5.
        return Color::hex(bits >> 8, (bits & 0xff) / 255.0);
    }
    return digits.size() == 6 ? std::optional(Color::hex(bits)) : std::nullopt;
}

} // namespace

StyleSheet::StyleSheet(const std::filesystem::path& file) {
    readLayoutLines(file, [this](LayoutLine& line) {
        const std::string kind = line.takeWord("the kind");
        const std::string name = line.takeWord("the name");
        if (kind != "color" && kind != "style") {
            throw std::invalid_argument(fmt::format("\"{}\" is neither color nor style", kind));
        }
        // The value is worked out before the insertion, so a definition cannot refer to itself.
        // emplace leaves an existing entry as it is and reports false, which reveals a duplicate.
        // Colours and styles have separate maps, so one of each may share a name.
        const bool isNew = kind == "color" ? colors_.emplace(name, color(line.takeWord("the colour"))).second
                                           : styles_.emplace(name, takeStyle(line, {})).second;
        if (!isNew) {
            throw std::invalid_argument(fmt::format("\"{}\" is defined twice", name));
        }
    });
}

// Names are tried first, then hex, then three parts. A malformed hex word is not rejected on the
// spot but falls through to the final throw unless it splits into three. The parts are evaluated
// as expressions without variables, and their range is not checked here.
Color StyleSheet::color(std::string_view word) const {
    if (const auto named = colors_.find(word); named != colors_.end()) {
        return named->second;
    }
    if (const auto hex = word.starts_with('#') ? parseHexColor(word.substr(1)) : std::nullopt) {
        return *hex;
    }
    if (const auto parts = split(word, ','); parts.size() == 3) {
        return {evaluate(parts[0], {}), evaluate(parts[1], {}), evaluate(parts[2], {})};
    }
    throw std::invalid_argument(fmt::format("there is no colour \"{}\"", word));
}

TextStyle StyleSheet::style(std::string_view name) const {
    const auto found = styles_.find(name);
    if (found == styles_.end()) {
        throw std::invalid_argument(fmt::format("there is no text style \"{}\"", name));
    }
    return found->second;
}

TextStyle StyleSheet::style(std::string_view name, double size) const {
    TextStyle sized = style(name);
    resize(sized, size);
    return sized;
}

// Options override the named style, or the fallback when no style is named. Size must come last,
// because it recomputes the outline: from a style of size 20, a new outline is first 2 wide, and
// size 40 then makes it 4. With outline "none" the width is 0 and the resize keeps it so. Without
// an outline option the outline of the base style stays.
TextStyle StyleSheet::takeStyle(LayoutLine& line, const TextStyle& fallback) const {
    const auto name = line.takeOption("style");
    TextStyle taken = name ? style(*name) : fallback;
    if (const auto fill = line.takeOption("color")) {
        taken.color = color(*fill);
    }
    if (const auto outline = line.takeOption("outline"); outline == "none") {
        taken.outlineWidth = 0;
    } else if (outline) {
        taken.outlineWidth = outlineFor(taken.size);
        taken.outlineColor = color(*outline);
    }
    if (const auto size = line.takeOption("size")) {
        resize(taken, evaluate(*size, {}));
    }
    return taken;
}

} // namespace torvane::ui
