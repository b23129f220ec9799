#include "protocol/RecordFile.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"

namespace torvane::protocol {

void readRecordFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read) {
    try {
        read(readJsonFile(file));
    } catch (const ProtocolError& error) {
        throw FileError(file, error.what());
    }
}

} // namespace torvane::protocol
