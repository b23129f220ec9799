#include "protocol/RecordFile.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

namespace torvane::protocol {

void readRecordFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read) {
    try {
        read(readJsonFile(file));
    } catch (const ProtocolError& error) {
        throw FileError(file, error.what());
    }
}

void readListFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read) {
    readRecordFile(file, [&file, &read](const Json& json) {
        if (!json.is_array()) {
            throw ProtocolError("a list is expected");
        }
        for (const Json& entry : json) {
            try {
                if (entry.is_null()) {
                    throw ProtocolError("an entry is missing");
                }
                read(entry);
            } catch (const ProtocolError&) {
                // The reason might quote what the entry holds.
                log::warning("An entry of {} cannot be read and is left out", file.string());
            }
        }
    });
}

} // namespace torvane::protocol
