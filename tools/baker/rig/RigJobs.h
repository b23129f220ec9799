#pragma once

#include <vector>

#include "baker/Job.h"
#include "baker/Library.h"

namespace torvane::baker::rig {

/// The skeleton files and atlases of every rig below art/rigs.
std::vector<Plan> planRigs(const Library& library);

} // namespace torvane::baker::rig
