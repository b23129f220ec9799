#pragma once

#include <string>
#include <vector>

#include "baker/Bitmap.h"
#include "baker/Drawing.h"
#include "baker/Job.h"

namespace torvane::baker {

/// Renders, trims and packs frames into `name`.png, its two variants and `name`.atlas.
Job atlasJob(const std::string& name, std::vector<Drawing> frames);

/// Renders one loose image into `name`.png and its two variants.
Job pictureJob(const std::string& name, Drawing picture);

/// The atlases and loose images of every SVG source outside art/lib and art/rigs.
std::vector<Plan> planImages(const Library& library);

/// Gives each area a place on a sheet, at even coordinates and clear of the others, and returns the sheet.
Area pack(std::vector<Area>& areas);

} // namespace torvane::baker
