#pragma once

#include <filesystem>
#include <functional>

#include "protocol/Record.h"

namespace torvane::protocol {

/// Hands the file's JSON, which may hold comments, to `read`. Throws a FileError that names the file and the field.
void readRecordFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read);

/// Hands each entry of the file's list to `read`, and skips with a warning each one that `read` refuses with a
/// ProtocolError, so that one spoiled entry costs no other; of a list that is cut short, each entry that is still
/// whole. False when the file was not read whole: no list, cut short, or an entry skipped. Throws a FileError when the
/// file cannot be read at all.
bool readListFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read);

/// A hand-written table that has the form of a record.
template <class T>
T fromFile(const std::filesystem::path& file) {
    T value{};
    readRecordFile(file, [&value](const Json& json) { value = fromJson<T>(json); });
    return value;
}

} // namespace torvane::protocol
