#include "protocol/RecordFile.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

namespace torvane::protocol {

namespace {

/// The texts of the entries of a JSON list up to where the text breaks off, told apart by brackets and quotes alone.
/// The entry that is cut short is left out.
std::vector<std::string_view> entriesBeforeTheBreak(std::string_view text) {
    std::vector<std::string_view> entries;
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos || text[begin] != '[') {
        return entries;
    }
    ++begin;
    int depth = 0;
    bool inText = false;
    bool isEscaped = false;
    for (size_t at = begin; at < text.size(); ++at) {
        const char c = text[at];
        if (isEscaped) {
            isEscaped = false;
        } else if (inText) {
            isEscaped = c == '\\';
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ',' || c == ']') && depth == 0) {
            entries.push_back(text.substr(begin, at - begin));
            if (c == ']') {
                return entries;
            }
            begin = at + 1;
        }
    }
    // The last entry is whole if it has closed itself; a number or a word might have been cut.
    const std::string_view rest = text.substr(begin);
    const size_t last = rest.find_last_not_of(" \t\r\n");
    if (!inText && depth == 0 && last != std::string_view::npos &&
        std::string_view("}]\"").find(rest[last]) != std::string_view::npos) {
        entries.push_back(rest);
    }
    return entries;
}

/// Hands the entry to `read`; false when it is missing or `read` refuses it.
bool readEntry(const std::filesystem::path& file, const Json& entry, const std::function<void(const Json&)>& read) {
    try {
        if (entry.is_null()) {
            throw ProtocolError("an entry is missing");
        }
        read(entry);
        return true;
    } catch (const ProtocolError&) {
        // The reason might quote what the entry holds.
        log::warning("An entry of {} cannot be read and is left out", file.string());
        return false;
    }
}

} // namespace

void readRecordFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read) {
    try {
        read(readJsonFile(file));
    } catch (const ProtocolError& error) {
        throw FileError(file, error.what());
    }
}

bool readListFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read) {
    const std::string text = readFile(file);
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    bool isWhole = !json.is_discarded() && json.is_array();
    if (isWhole) {
        for (const Json& entry : json) {
            isWhole = readEntry(file, entry, read) && isWhole;
        }
        return isWhole;
    }
    for (const std::string_view entry : entriesBeforeTheBreak(text)) {
        const Json whole = Json::parse(entry, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
        if (!whole.is_discarded()) {
            readEntry(file, whole, read);
        }
    }
    return false;
}

} // namespace torvane::protocol
