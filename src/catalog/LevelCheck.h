#pragma once

#include <string>
#include <vector>

namespace torvane::catalog {

struct Catalog;

/// Everything wrong with the levels, a line to a fault: a missing battlefield or script, an id that names nothing, a
/// trigger that cannot fire, a preview of units that never come, a mission that what is fielded cannot meet.
std::vector<std::string> checkLevels(const Catalog& catalog);

} // namespace torvane::catalog
