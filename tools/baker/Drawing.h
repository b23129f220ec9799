#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/Library.h"

namespace torvane::baker {

/// A frame or picture as a plain SVG document that refers to nothing outside itself.
struct Drawing {
    std::string name;
    int width = 0;
    int height = 0;
    std::string svg;
    /// Whom to blame when it cannot be rendered.
    std::filesystem::path source;
};

/// Writes out the shapes, variables, loops and classes of one `<frame>`, which need not stand in `source`: that only
/// says where names are looked up. `variables` override the palettes. Throws FileError.
Drawing draw(const Library& library, const Source& source, const Element& frame, const Variables& variables = {});

/// Draws every element of a file that has this tag, "frame" or "picture", those in `<for>` and `<with>` too.
std::vector<Drawing> drawAll(const Library& library, const Source& source, std::string_view tag,
                             const Variables& variables = {});

} // namespace torvane::baker
