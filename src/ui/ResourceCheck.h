#pragma once

#include <string>
#include <vector>

namespace torvane {
class Engine;
}

namespace torvane::ui {

/// Everything wrong with the interface's resources, a line to a fault: layouts that do not parse or name a missing
/// frame, image or text; texts that a language lacks, defines twice, gives other placeholders or has no glyphs for;
/// missing sound files.
std::vector<std::string> checkResources(Engine& engine);

} // namespace torvane::ui
