#include "engine/Atlas.h"

#include "base/Files.h"

namespace torvane {

Frame Frame::part(const Box& box) const {
    const Box pixels = box.intersected({offset.x, offset.y, offset.x + source.width(), offset.y + source.height()});
    const Vec2 shift = Vec2(source.left, source.top) - offset;
    return {texture,
            {pixels.left + shift.x, pixels.top + shift.y, pixels.right + shift.x, pixels.bottom + shift.y},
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
