#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace torvane {

/// A picture file. Its pixels are read when it is first drawn, and may be dropped again while it is not.
struct Texture {
    std::string path; ///< Without ".png", relative to the resources.
    Vec2 size;
};

/// A picture that can be drawn: a whole image file or one frame of an atlas. Cheap to copy, valid as long as the
/// engine.
struct Frame {
    const Texture* texture = nullptr;
    Box source;  ///< Where its pixels lie in the texture.
    Vec2 size;   ///< Its size before trimming.
    Vec2 offset; ///< Where the pixels sit within that size.

    /// The piece within `box`, which is measured from the frame's top-left corner.
    Frame part(const Box& box) const;
};

/// A packed image with named frames.
struct Atlas {
    std::string name;
    const Texture* texture = nullptr;
    std::map<std::string, Frame, std::less<>> frames;

    bool has(std::string_view frameName) const { return frames.contains(frameName); }

    /// Throws a FileError that names the atlas and the frame when it is missing.
    const Frame& frame(std::string_view frameName) const;
};

} // namespace torvane
