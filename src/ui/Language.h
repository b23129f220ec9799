#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/NumberFormat.h"

namespace torvane::ui {

inline constexpr std::string_view english = "English";
inline constexpr std::string_view chinese = "Chinese";
inline constexpr std::string_view traditionalChinese = "TraditionalChinese";
inline constexpr std::array languageNames{english, chinese, traditionalChinese};

struct LanguageEntry {
    std::string key;
    std::string text;
};

/// The entries of a language file in their order, repeated keys included. A line is `key = text`, split at the last
/// " = " that has something after it; `\n` in a text breaks the line. Other lines define nothing.
std::vector<LanguageEntry> parseLanguage(std::string_view content);

/// Puts the values in the places of "[0]", "[1]" and so on. What was put in is never searched again.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/// Every text that the game shows, by key, in the current language. Look a text up when it is drawn and keep only its
/// key, so that nothing outlives a switch.
class Language {
public:
    /// Reads languages/<name>.txt below the directory. English to begin with.
    explicit Language(std::filesystem::path resources);

    /// Switches the language. A name other than the three gives the English texts and leaves the font as it is.
    void set(std::string_view name);
    const std::string& get() const { return name_; }

    /// The logical name of the font that suits the language.
    const std::string& font() const { return font_; }

    /// The text of a key that the game itself names. Throws FileError when the language lacks it.
    const std::string& value(std::string_view key) const;
    const std::string& operator[](std::string_view key) const { return value(key); }

    /// For keys that come from outside, such as a server's error codes.
    std::optional<std::string> find(std::string_view key) const;

    /// The text with the arguments in the places of "[0]", "[1]" and so on; numbers get thousands separators.
    template <class... Args>
    std::string format(std::string_view key, const Args&... arguments) const {
        return fillPlaceholders(value(key), {shown(arguments)...});
    }

    static std::filesystem::path fileOf(const std::filesystem::path& resources, std::string_view name);

private:
    static std::string shown(std::string_view text) { return std::string(text); }
    static std::string shown(double number) { return numToEngilshNum(number); }

    std::filesystem::path resources_;
    std::filesystem::path file_;
    std::string name_;
    std::string font_;
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace torvane::ui
