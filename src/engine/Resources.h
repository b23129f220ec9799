#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Atlas.h"
#include "engine/SkeletonData.h"

namespace torvane {

/// Reads pictures and skeletons from the resource directory, each once. What it returns lives as long as the engine.
/// A missing or malformed file throws a FileError that names it.
class Resources {
public:
    explicit Resources(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::filesystem::path path(std::string_view name) const { return directory_ / name; }
    bool exists(std::string_view name) const;

    /// A loose image, with or without its extension: "images/BGs/UIBG.png".
    const Frame& image(std::string_view name);

    /// An atlas, with or without the image's extension: "Scenes/UI_images/loading".
    const Atlas& atlas(std::string_view name);

    /// A skeleton file, with or without its extension: "spine/menu/menu.json".
    const SkeletonData& skeleton(std::string_view name);

private:
    template <class T>
    using Cache = std::map<std::string, T, std::less<>>;

    const Texture& texture(std::string_view name);

    std::filesystem::path directory_;
    Cache<Texture> textures_;
    Cache<Frame> images_;
    Cache<Atlas> atlases_;
    Cache<SkeletonData> skeletons_;
};

} // namespace torvane
