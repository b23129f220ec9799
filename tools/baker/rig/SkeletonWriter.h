#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "baker/rig/Rig.h"

namespace torvane::baker::rig {

/// Names the atlas frame that shows a part in a costume.
using FrameNamer = std::function<std::string(const std::string& part, const Costume& costume)>;

/// The skeleton file of a rig (docs/formats.md). It notes the atlas that it was made for, which the tools read.
std::string writeSkeleton(const Rig& rig, std::string_view atlas, const FrameNamer& frameOf);

} // namespace torvane::baker::rig
