#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Files.h"

namespace torvane::baker::rig {

/// Two numbers written "a,b": a point, a size or a range.
struct Pair {
    double first = 0;
    double second = 0;
};

/// One command of a rig file: a verb, plain words and `key=value` settings. It knows where it was written, so that
/// whoever finds fault with it can say so.
class Statement {
public:
    using Setting = std::pair<std::string, std::string>;

    Statement(std::filesystem::path file, int line, std::string_view text, bool isRepeat = false);

    const std::string& verb() const { return verb_; }
    const std::vector<std::string>& words() const { return words_; }
    const std::vector<Setting>& settings() const { return settings_; }

    /// Whether a list in braces made this from the same text as the statement before it.
    bool isRepeat() const { return isRepeat_; }

    const std::string& word(size_t index) const;
    bool hasWord(std::string_view word) const;
    std::optional<std::string> setting(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    Pair pair(std::string_view key, Pair fallback) const;

    double toNumber(std::string_view text) const;
    /// A single number stands for both halves.
    Pair toPair(std::string_view text) const;

    /// Fails on a setting that is not listed, which would otherwise be a silent typing mistake.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(std::string_view reason) const;

private:
    std::filesystem::path file_;
    int line_;
    bool isRepeat_;
    std::string verb_;
    std::vector<std::string> words_;
    std::vector<Setting> settings_;
};

/// The statements of a rig file. "//" starts a comment, ";" separates statements on a line, and a statement with
/// lists in braces ("{1..3}", "{a|b|c}") is repeated once for each place in them.
std::vector<Statement> parseStatements(const std::filesystem::path& file, std::string_view text);

} // namespace torvane::baker::rig
