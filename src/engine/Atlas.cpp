/*
 * Cuts pieces out of trimmed frames and looks frames up by name.
 */
#include "engine/Atlas.h"

#include "base/Files.h"

namespace torvane {

// Clips to the pixels left by trimming, but keeps the full size of `box`. With source corner (100,
// 50), a 20 by 20 source and offset (5, 5), the box 0, 0, 10, 10 takes the texture's 100, 50, 105,
// 55 and has size (10, 10) and offset (5, 5).
Frame Frame::part(const Box& box) const {
    const Box pixels = box.intersected({offset.x, offset.y, offset.x + source.width(), offset.y + source.height()});
    return {texture,
            pixels.moved(Vec2(source.left, source.top) - offset),
            box.size(),
            {pixels.left - box.left, pixels.top - box.top}};
}

const Frame& Atlas::frame(std::string_view frameName) const {
    const auto found = frames.find(frameName);
    if (found == frames.end()) {
        throw FileError(name + ".atlas", "no frame \"" + std::string(frameName) + "\"");
    }
    return found->second;
}

} // namespace torvane
