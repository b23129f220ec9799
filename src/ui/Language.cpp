/*
 * Parses a language file into entries, keeps them in a map by key and fills the numbered places in
 * texts. The constructor and later switches both go through set, which replaces the whole map, so
 * a reference got from value must not be held across a switch.
 */
#include "ui/Language.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Strings.h"
#include "engine/Fonts.h"

namespace torvane::ui {

namespace {

constexpr std::string_view gameFont = "BDZongYi-A001";

std::optional<LanguageEntry> parseLine(std::string_view line) {
    constexpr std::string_view separator = " = ";
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (line.empty()) {
        return std::nullopt;
    }
    // Leaving out the last character hides a separator that ends the line: "a = b = c" has the key
    // "a = b", while "a = " is no entry.
    const size_t at = line.substr(0, line.size() - 1).rfind(separator);
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    return LanguageEntry{std::string(line.substr(0, at)), replaceAll(line.substr(at + separator.size()), "\\n", "\n")};
}

} // namespace

std::vector<LanguageEntry> parseLanguage(std::string_view content) {
    std::vector<LanguageEntry> entries;
    for (const std::string& line : split(content, '\n')) {
        if (auto entry = parseLine(line)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    constexpr size_t placeholderLength = 3;
    std::string filled;
    while (!text.empty()) {
        // Just one character fits between the brackets, so "[9]" is the highest place and "[10]"
        // stays as written. So does "[2]" when there are two values.
        const bool bracketed = text.size() >= placeholderLength && text[0] == '[' && text[2] == ']';
        const std::optional<int> index = bracketed ? parseInt(text.substr(1, 1)) : std::nullopt;
        if (index && *index < std::ssize(values)) {
            filled += values[*index];
            text.remove_prefix(placeholderLength);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

Language::Language(std::filesystem::path resources) : resources_(std::move(resources)) {
    set(english);
}

void Language::set(std::string_view name) {
    const bool known = std::ranges::count(languageNames, name) > 0;
    const std::filesystem::path file = fileOf(resources_, known ? name : english);
    // Read before anything is changed, so an exception here leaves the old texts, font and name in
    // place.
    std::vector<LanguageEntry> entries = parseLanguage(readFile(file));

    texts_.clear();
    for (LanguageEntry& entry : entries) {
        // Of repeated keys the last one wins.
        texts_[std::move(entry.key)] = std::move(entry.text);
    }
    if (known) {
        font_ = name == traditionalChinese ? systemFontBold : gameFont;
    }
    file_ = file;
    // The name is kept as asked for, even when the English texts stand in for it; file_ is the
    // file really read, which value names in its errors.
    name_ = name;
}

const std::string& Language::value(std::string_view key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) {
        throw FileError(file_, fmt::format("there is no text for the key \"{}\"", key));
    }
    return found->second;
}

std::optional<std::string> Language::find(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::nullopt : std::optional(found->second);
}

std::filesystem::path Language::fileOf(const std::filesystem::path& resources, std::string_view name) {
    return resources / "languages" / fmt::format("{}.txt", name);
}

} // namespace torvane::ui
