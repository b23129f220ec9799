#pragma once

#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace torvane {

/// The content area and the picture densities that suit a screen.
struct DisplayConfig {
    Vec2 contentSize;
    std::vector<ImageVariant> imageVariants;
};

/// `pixels` is the size of the screen or the window, either way up.
DisplayConfig displayConfigFor(std::string_view model, Vec2 pixels);

} // namespace torvane
