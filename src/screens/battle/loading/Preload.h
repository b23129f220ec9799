#pragma once

#include <string>
#include <vector>

#include "shell/params/BattleParams.h"

namespace torvane {

namespace catalog {
struct Catalog;
}
namespace protocol {
struct Progress;
}

/// The skeleton files that are read ahead of a battle, so that no unit's first entrance stalls it.
std::vector<std::string> skeletonsToPreload(const catalog::Catalog& catalog, const protocol::Progress& progress,
                                            const BattleParams& battle);

} // namespace torvane
