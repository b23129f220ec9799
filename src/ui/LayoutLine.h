#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::ui {

/// A word of a layout that stands for itself or, written `$key`, for a text of the current language.
struct LayoutString {
    std::string value;
    bool isKey = false;

    static LayoutString of(std::string_view word);
};

/// A line of a layout file, cut into its parts. Its reader takes what it knows, and whatever is left is a mistake.
/// Every operation reports one with std::invalid_argument.
class LayoutLine {
public:
    LayoutLine(std::string_view content, int number);

    int number() const { return number_; }
    size_t indent() const { return indent_; }
    bool hasWords() const { return !words_.empty(); }

    /// The next bare word; `what` names it in the complaint when there is none.
    std::string takeWord(std::string_view what);
    /// A `"quoted text"` or a `$key`.
    std::optional<LayoutString> takeText();
    /// The value of `name=value`.
    std::optional<std::string> takeOption(std::string_view name);
    bool takeFlag(std::string_view name);
    void expectEnd() const;

private:
    void addWord(std::string_view word);

    int number_;
    size_t indent_;
    std::vector<std::string> words_;
    std::optional<std::string> quoted_;
    std::map<std::string, std::string, std::less<>> options_;
};

/// Hands each line that says something to `read`, and turns its complaints into a FileError with the line's number.
void readLayoutLines(const std::filesystem::path& path, const std::function<void(LayoutLine&)>& read);

} // namespace torvane::ui
