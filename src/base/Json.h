#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace torvane {

/// Declared only: a source file that looks inside one includes <nlohmann/json.hpp>, a header never does.
using Json = nlohmann::json;

/// Parses a JSON file, which may hold comments. Throws a FileError that names the file and the place.
Json readJsonFile(const std::filesystem::path& path);

} // namespace torvane
