#pragma once

#include <string>
#include <vector>

namespace torvane {
class Engine;
}

namespace torvane::battle {

/// Everything wrong with the skeletons, a line to a fault: an attachment without its frame, in any of them, and an
/// animation, event, slot or frame that a battle asks for in vain, or that is timed so that the rules break.
std::vector<std::string> checkSkeletons(Engine& engine);

} // namespace torvane::battle
