#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "baker/Library.h"
#include "baker/rig/Rig.h"

namespace torvane::baker::rig {

/// A rig file together with the drawing beside it.
class RigFile {
public:
    /// Reads the file and drops the optional slots whose part is not drawn. Throws FileError.
    RigFile(const Library& library, const std::filesystem::path& path);

    /// Every rig file that is not a template.
    static std::vector<std::filesystem::path> findAll(const Library& library);
    /// The atlas that a file's parts go into: "spine/a/b" for both art/rigs/a/b.rig and art/rigs/a/b.more.rig.
    static std::string atlasOf(const Library& library, const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    const RigSheet& sheet() const { return sheet_; }

    /// The element that draws a part, outlined like the rest of the cast. Throws FileError if no source has it.
    Element usePart(const std::string& part, double size) const;

private:
    std::optional<std::string> findPart(const std::string& part) const;

    const Library& library_;
    std::filesystem::path path_;
    RigSheet sheet_;
};

/// A costume as attributes that set variables, in an order that lets one value name another.
Element::Attributes paletteAttributes(const Costume& costume);

} // namespace torvane::baker::rig
