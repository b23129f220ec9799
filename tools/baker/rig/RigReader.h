#pragma once

#include <filesystem>

#include "baker/rig/Rig.h"

namespace torvane::baker::rig {

/// Reads a rig file, in the language of docs/rigs.md, and the templates that it uses from the folder `templates`.
/// Throws a FileError that names the line at fault.
RigSheet readRigSheet(const std::filesystem::path& file, const std::filesystem::path& templates);

} // namespace torvane::baker::rig
