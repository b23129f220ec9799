#pragma once

#include <filesystem>

#include "baker/Bitmap.h"

namespace torvane::baker {

/// Every frame of a baked atlas over its name. `zoom` is 1 or 2.
Bitmap atlasSheet(const std::filesystem::path& descriptor, int zoom);

/// Every frame and picture of an SVG source, or else every shape that has a size or a box, over its name.
Bitmap sourceSheet(const std::filesystem::path& file, int zoom);

} // namespace torvane::baker
