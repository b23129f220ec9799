#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/Engine.h"
#include "engine/Fonts.h"
#include "engine/sdl/Sdl.h"

namespace torvane {

/// The renderer's copies of pictures and rendered words. What has not been drawn lately is dropped when room is needed:
/// pictures before a new one comes in, words a while after their last frame.
class TextureCache {
public:
    struct Entry {
        sdl::Texture texture;
        Vec2 pixels;
        int baseline = 0; ///< Of rendered words.
        uint64_t lastUsed = 0;
    };

    TextureCache(SDL_Renderer& renderer, std::vector<ImageVariant> variants, Resources& resources, Fonts& fonts)
        : renderer_(renderer), variants_(std::move(variants)), resources_(resources), fonts_(fonts) {}

    /// Picks the image variant for this many pixels to the point, and drops what is stale.
    void beginFrame(double contentScale);

    const Entry& picture(const Texture& texture, double desaturation = 0, bool invertsAlpha = false);
    const Entry& words(const TextRun& run, int pixelSize, int outlinePixels);

private:
    using PictureKey = std::tuple<const Texture*, int /*tenths of grey*/, bool /*inverted*/>;
    using WordsKey = std::tuple<std::string, int /*face*/, int /*size*/, int /*outline*/>;

    sdl::Surface loadPixels(const Texture& texture) const;
    Entry upload(void* argb, int width, int height, int pitch) const;
    /// Drops the pictures drawn least lately, but none of the frame at hand, until this many more bytes fit.
    void makeRoom(double incomingBytes);

    SDL_Renderer& renderer_;
    std::vector<ImageVariant> variants_;
    Resources& resources_;
    Fonts& fonts_;
    ImageVariant variant_;
    uint64_t frame_ = 0;
    std::map<PictureKey, Entry> pictures_;
    std::map<WordsKey, Entry, std::less<>> words_;
};

} // namespace torvane
