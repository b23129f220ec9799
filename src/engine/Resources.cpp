/*
 * Turns resource names into textures, frames, atlases and skeletons, loading each on first request
 * and answering later ones from a map. Images and atlases fetch their texture by stem, so both can
 * share one entry, and their frames point into that map. Those pointers hold because a std::map
 * never moves its elements as others are added.
 */
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>

#include "base/Files.h"
#include "base/Json.h"

namespace torvane {

namespace {

// Gives "a.png" and "a" the same cache key, so both spellings share one entry.
std::string_view without(std::string_view extension, std::string_view name) {
    return name.ends_with(extension) ? name.substr(0, name.size() - extension.size()) : name;
}

template <class Cache, class Load>
auto& cached(Cache& cache, std::string_view name, Load load) {
    const auto found = cache.find(name);
    // The load runs before the entry is made, so one that throws leaves this cache unchanged and
    // the next request tries again.
    return found != cache.end() ? found->second : cache.emplace(name, load(std::string(name))).first->second;
}

/// Reads only the header, so that a run without a window never decodes a picture.
Vec2 pngSize(const std::filesystem::path& file) {
    constexpr size_t widthAt = 16;
    constexpr size_t heightAt = 20;
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) ||
        !std::string_view(header.data(), header.size()).starts_with("\x89PNG")) {
        throw FileError(file, "missing, or not a PNG image");
    }
    const auto numberAt = [&](size_t start) {
        uint32_t number = 0;
        for (size_t at = start; at < start + 4; ++at) {
            // PNG stores the highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. Where
            // char is signed, bytes from 128 up would spoil the higher bits without the cast.
            number = number << 8 | static_cast<unsigned char>(header[at]);
        }
        return number;
    };
    return {numberAt(widthAt), numberAt(heightAt)};
}

// Absent source sizes fall back to the frame's own size, and offsets to 0. The box is built from
// its middle: x 10 and width 40 give 30.
Frame readFrame(const Json& record, const Texture& texture) {
    const Vec2 corner(record.at("x").get<double>(), record.at("y").get<double>());
    const Vec2 size(record.at("width").get<double>(), record.at("height").get<double>());
    return {&texture,
            Box::around(corner + size * 0.5, size),
            {record.value("sourceWidth", size.x), record.value("sourceHeight", size.y)},
            {record.value("sourceX", 0.0), record.value("sourceY", 0.0)}};
}

} // namespace

bool Resources::exists(std::string_view name) const {
    // With an error code, a failed lookup answers false instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(path(name), ignored);
}

const Texture& Resources::texture(std::string_view name) {
    return cached(textures_, name, [this](const std::string& stem) {
        return Texture{stem, pngSize(path(stem + ".png"))};
    });
}

const Frame& Resources::image(std::string_view name) {
    return cached(images_, without(".png", name), [this](const std::string& stem) {
        const Texture& whole = texture(stem);
        return Frame{&whole, {0, 0, whole.size.x, whole.size.y}, whole.size};
    });
}

const Atlas& Resources::atlas(std::string_view name) {
    return cached(atlases_, without(".png", name), [this](const std::string& stem) {
        const std::filesystem::path file = path(stem + ".atlas");
        const Json descriptor = readJsonFile(file);
        Atlas atlas{stem, &texture(stem)};
        // A JSON error does not know its file, so it is rethrown with the path.
        try {
            for (const auto& [frameName, record] : descriptor.at("frames").items()) {
                atlas.frames.emplace(frameName, readFrame(record, *atlas.texture));
            }
        } catch (const Json::exception& error) {
            throw FileError(file, error.what());
        }
        return atlas;
    });
}

const SkeletonData& Resources::skeleton(std::string_view name) {
    return cached(skeletons_, without(".json", name),
                  [this](const std::string& stem) { return SkeletonData::load(path(stem + ".json")); });
}

} // namespace torvane
