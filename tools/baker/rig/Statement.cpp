/*
 * Splits the text of a rig file into Statements and gives checked access to their parts.
 * parseStatements cuts the text into lines, drops comments, separates statements, expands lists in
 * braces and only then lets the constructor split each result into verb, words and settings.
 * Errors end in Statement::fail, which adds the file and line that each statement carries.
 */
#include "baker/rig/Statement.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"

namespace torvane::baker::rig {
namespace {

/// What stands between two braces. A range keeps the width of its first number: "01..03" gives 01, 02, 03.
std::vector<std::string> listItems(std::string_view list) {
    const size_t dots = list.find("..");
    const auto first = parseInt(list.substr(0, dots));
    const auto last = dots == std::string_view::npos ? std::nullopt : parseInt(list.substr(dots + 2));
    if (!first || !last) {
        return split(list, '|');
    }
    std::vector<std::string> items;
    for (int number = *first; number <= *last; ++number) {
        // The position of the dots equals the length of the first number, which serves as the
        // minimum width: "9..11" gives 9, 10, 11.
        items.push_back(fmt::format("{:0{}}", number, dots));
    }
    return items;
}

// Expands the first list and leaves the remaining text to the recursion. Lists advance together
// instead of being combined: "a{1..2} b{x|y}" gives "a1 bx" and "a2 by". `whole` serves only to
// report errors.
std::vector<std::string> expandLists(const Statement& whole, std::string_view text) {
    const size_t open = text.find('{');
    // With no opening brace the search starts at npos and finds nothing, so one test covers both a
    // missing and an unclosed list.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) {
        return {std::string(text)};
    }
    std::vector<std::string> items = listItems(text.substr(open + 1, close - open - 1));
    const std::vector<std::string> rests = expandLists(whole, text.substr(close + 1));
    if (rests.size() != 1 && rests.size() != items.size()) {
        whole.fail("the lists in braces differ in length");
    }
    for (size_t index = 0; index < items.size(); ++index) {
        // The remainder lets a single rest serve every item, while rests of equal number pair up
        // by index.
        items[index] = fmt::format("{}{}{}", text.substr(0, open), items[index], rests[index % rests.size()]);
    }
    return items;
}

} // namespace

// The first token is the verb even if it holds "=". Later tokens split at their first "=", so
// "a=b=c" sets a to "b=c". Empty tokens from doubled spaces are dropped.
Statement::Statement(std::filesystem::path file, int line, std::string_view text, bool isRepeat)
    : file_(std::move(file)), line_(line), isRepeat_(isRepeat) {
    for (const std::string& token : split(trim(text), ' ')) {
        const size_t equals = token.find('=');
        if (verb_.empty()) {
            verb_ = token;
        } else if (equals != std::string::npos) {
            settings_.emplace_back(token.substr(0, equals), token.substr(equals + 1));
        } else if (!token.empty()) {
            words_.push_back(token);
        }
    }
}

const std::string& Statement::word(size_t index) const {
    if (index >= words_.size()) {
        fail(fmt::format("'{}' needs at least {} word(s)", verb_, index + 1));
    }
    return words_[index];
}

bool Statement::hasWord(std::string_view word) const {
    return std::ranges::find(words_, word) != words_.end();
}

// If a key is given twice, the first one counts.
std::optional<std::string> Statement::setting(std::string_view key) const {
    const auto found = std::ranges::find(settings_, key, &Setting::first);
    return found == settings_.end() ? std::nullopt : std::optional(found->second);
}

// The fallback is for an absent key only; a value that is not a number fails.
double Statement::number(std::string_view key, double fallback) const {
    const auto text = setting(key);
    return text ? toNumber(*text) : fallback;
}

Pair Statement::pair(std::string_view key, Pair fallback) const {
    const auto text = setting(key);
    return text ? toPair(*text) : fallback;
}

double Statement::toNumber(std::string_view text) const {
    const auto number = parseNumber(text);
    if (!number) {
        fail(fmt::format("'{}' is not a number", text));
    }
    return *number;
}

Pair Statement::toPair(std::string_view text) const {
    const size_t comma = text.find(',');
    const double first = toNumber(text.substr(0, comma));
    return {first, comma == std::string_view::npos ? first : toNumber(text.substr(comma + 1))};
}

void Statement::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : settings_) {
        if (std::ranges::find(keys, key) == keys.end()) {
            fail(fmt::format("'{}' has no setting '{}'", verb_, key));
        }
    }
}

void Statement::fail(std::string_view reason) const {
    throw FileError(file_, fmt::format("line {}: {}", line_, reason));
}

std::vector<Statement> parseStatements(const std::filesystem::path& file, std::string_view text) {
    std::vector<Statement> statements;
    int lineNumber = 0;
    for (const std::string& line : split(text, '\n')) {
        ++lineNumber;
        // The comment is cut off first, so a ";" inside it starts no statement.
        for (const std::string& written : split(line.substr(0, line.find("//")), ';')) {
            if (trim(written).empty()) {
                continue;
            }
            const size_t first = statements.size();
            // The temporary Statement holds the unexpanded text and lends its file and line to
            // errors about the lists.
            for (const std::string& expanded : expandLists({file, lineNumber, written}, written)) {
                // The size still equals `first` for the first expansion, so only the later ones
                // count as repeats.
                statements.emplace_back(file, lineNumber, expanded, statements.size() > first);
            }
        }
    }
    return statements;
}

} // namespace torvane::baker::rig
