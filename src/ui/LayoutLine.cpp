/*
 * Cuts a line of text into bare words, a quoted text and `name=value` options, which a reader then
 * takes away piece by piece. A successful take removes what it returns, so expectEnd can report
 * whatever the reader did not know. readLayoutLines drives this for a whole file: it cuts a line,
 * hands it over, checks the rest and adds the line number to a complaint.
 */
#include "ui/LayoutLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Files.h"
#include "base/Strings.h"

namespace torvane::ui {

LayoutString LayoutString::of(std::string_view word) {
    const bool isKey = word.starts_with('$');
    return {std::string(word.substr(isKey ? 1 : 0)), isKey};
}

LayoutLine::LayoutLine(std::string_view content, int number)
    : number_(number), indent_(content.find_first_not_of(' ')) {
    // A comment needs its blank, since colours start with the same sign.
    for (content = trim(content); !content.empty() && content != "#" && !content.starts_with("# ");) {
        size_t end = std::min(content.find(' '), content.size());
        if (content.starts_with('"')) {
            end = content.find('"', 1);
            if (end == std::string_view::npos) {
                throw std::invalid_argument("the quotes are not closed");
            }
            // For `"ab" x=1` the closing quote is at 3, so two characters from 1 are the text. The
            // increment then moves the end behind the quote, which leaves ` x=1` for the next
            // turn.
            quoted_ = replaceAll(content.substr(1, end++ - 1), "\\n", "\n");
        } else {
            addWord(content.substr(0, end));
        }
        content = trim(content.substr(end));
    }
}

void LayoutLine::addWord(std::string_view word) {
    // The first sign splits the word: `a=b=c` is the option `a` with the value `b=c`.
    const size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
        words_.emplace_back(word);
    } else if (!options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
        throw std::invalid_argument(fmt::format("\"{}\" is given twice", word.substr(0, equals)));
    }
}

std::string LayoutLine::takeWord(std::string_view what) {
    if (words_.empty()) {
        throw std::invalid_argument(fmt::format("{} is missing", what));
    }
    std::string word = std::move(words_.front());
    words_.erase(words_.begin());
    return word;
}

std::optional<LayoutString> LayoutLine::takeText() {
    if (quoted_) {
        // A quoted text stays a plain one even if it begins with `$`. The exchange empties the
        // field, or expectEnd would complain about it.
        return LayoutString{*std::exchange(quoted_, std::nullopt)};
    }
    // Keys are stored among the bare words, so takeWord would take one that stands at the front.
    const auto key = std::ranges::find_if(words_, [](const std::string& word) { return word.starts_with('$'); });
    if (key == words_.end()) {
        return std::nullopt;
    }
    LayoutString text = LayoutString::of(*key);
    words_.erase(key);
    return text;
}

std::optional<std::string> LayoutLine::takeOption(std::string_view name) {
    const auto found = options_.find(name);
    return found == options_.end() ? std::nullopt : std::optional(options_.extract(found).mapped());
}

bool LayoutLine::takeFlag(std::string_view name) {
    return std::erase(words_, name) > 0;
}

void LayoutLine::expectEnd() const {
    // An empty quoted text is a leftover too, since the optional holds a value.
    std::optional<std::string> rest = quoted_;
    if (!words_.empty()) {
        rest = words_.front();
    } else if (!options_.empty()) {
        rest = options_.begin()->first;
    }
    if (rest) {
        throw std::invalid_argument(fmt::format("\"{}\" means nothing here", *rest));
    }
}

void readLayoutLines(const std::filesystem::path& path, const std::function<void(LayoutLine&)>& read) {
    int number = 0;
    for (const std::string& content : split(readFile(path), '\n')) {
        try {
            // The count goes up before the line is cut, so a mistake in the cutting already
            // carries the right number.
            LayoutLine line(content, ++number);
            // A line with nothing but a quoted text or options is not handed over and fails in
            // expectEnd; a blank line or a comment passes both.
            if (line.hasWords()) {
                read(line);
            }
            line.expectEnd();
        } catch (const std::invalid_argument& mistake) {
            throw FileError(path, fmt::format("line {}: {}", number, mistake.what()));
        }
    }
}

} // namespace torvane::ui
