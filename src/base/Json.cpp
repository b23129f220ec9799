/*
 * Rewraps the parser's exceptions to add the path; a FileError from readFile already has it and
 * passes through.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"

namespace torvane {

Json readJsonFile(const std::filesystem::path& path) {
    try {
        return Json::parse(readFile(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw FileError(path, error.what());
    }
}

} // namespace torvane
