/*
 * Keeps one save record on disk and replaces it by way of a draft. write() fills the draft, then
 * the side file, and last renames the draft over the main file; read() completes that rename if
 * only the draft is left. check() judges a text against the side file and is a separate step,
 * which read() does not take.
 */
#include "client/QuellonData.h"

#include <map>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Log.h"
#include "protocol/Record.h"

namespace torvane {

namespace fs = std::filesystem;

using Digests = std::map<std::string, std::string>;

QuellonData::QuellonData(const fs::path& directory, const std::string& id)
    : id_(id),
      mainFile_(directory / (id + ".json")),
      draftFile_(directory / (id + "_new.json")),
      sideFile_(directory / (id + ".hash")) {}

std::optional<std::string> QuellonData::read() const {
    std::error_code error;
    // A draft counts only when the main file is missing; beside a main file it is ignored. If the
    // rename fails, there is still no main file and the result is nothing.
    if (!exists(mainFile_, error) && is_regular_file(draftFile_, error)) {
        log::info("Recovering {} from {}", mainFile_.string(), draftFile_.string());
        fs::rename(draftFile_, mainFile_, error);
    }
    return exists(mainFile_, error) ? std::optional(readFile(mainFile_)) : std::nullopt;
}

QuellonData::Integrity QuellonData::check(std::string_view text) const {
    Digests digests;
    try {
        digests = protocol::fromText<Digests>(readFile(sideFile_));
    } catch (const FileError&) {
        return Integrity::NoSideFile;
    } catch (const protocol::ProtocolError&) {
        return Integrity::BadSideFile;
    }
    // Both keys must be there before the lookups below, since operator[] would add a missing one
    // with an empty value.
    if (!digests.contains("encrypt") || !digests.contains("value")) {
        return Integrity::BadSideFile;
    }
    // The flag is stored as a digest too, so it is compared with the digests of both words. Only
    // under "true" is the text itself compared; under "false", which write() stores, the result is
    // Sound whatever the text.
    if (digests["encrypt"] == digest("true")) {
        return digests["value"] == digest(text) ? Integrity::Sound : Integrity::Altered;
    }
    return digests["encrypt"] == digest("false") ? Integrity::Sound : Integrity::BadFlag;
}

void QuellonData::write(std::string_view text) const {
    std::error_code error;
    try {
        writeFile(draftFile_, text);
    } catch (const FileError&) {
        // Half a draft must never be recovered as the save.
        fs::remove(draftFile_, error);
        throw;
    }
    try {
        // A failure here is only logged, and the save goes on: the record itself is already
        // complete in the draft.
        writeFile(sideFile_, protocol::toText(Digests{{"encrypt", digest("false")}, {"value", digest(text)}}));
    } catch (const FileError& failure) {
        log::debug("{}", failure.what());
    }
    fs::rename(draftFile_, mainFile_, error);
    if (error) {
        throw FileError(mainFile_, error.message());
    }
}

bool QuellonData::setAside() const {
    try {
        // The qualified name reaches the free function; a bare setAside() would call this method
        // again. If it throws, the main file is not removed.
        torvane::setAside(mainFile_);
    } catch (const FileError&) {
        return false;
    }
    std::error_code error;
    fs::remove(mainFile_, error);
    return !error;
}

/// The digests find damage and guard no secret, so the record's id serves as their key.
std::string QuellonData::digest(std::string_view text) const {
    return hmacSha512Hex(id_, text);
}

} // namespace torvane
