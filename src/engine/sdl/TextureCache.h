#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/Engine.h"
#include "engine/Fonts.h"
#include "engine/sdl/Sdl.h"

namespace torvane {

/// The renderer's copies of pictures and rendered words. What has not been drawn lately is dropped when room is needed:
/// pictures before new ones come in, words a while after their last frame. The pictures that a frame lacks are read
/// together, on several threads, before it is shown.
class TextureCache {
public:
    struct Entry {
        sdl::Texture texture;
        Vec2 pixels;
        int baseline = 0; ///< Of rendered words.
        uint64_t lastUsed = 0;
        bool isLoading = false;
    };

    /// The software renderer lends its textures' memory, to be written into straight from the files.
    TextureCache(SDL_Renderer& renderer, bool isSoftware, std::vector<ImageVariant> variants, Resources& resources,
                 Fonts& fonts);

    /// Picks the image variant for this many pixels to the point, and drops what is stale.
    void beginFrame(double contentScale);

    /// A picture that is not here yet has no texture until finishLoading().
    const Entry& picture(const Texture& texture, double desaturation = 0, bool invertsAlpha = false);
    const Entry& words(const TextRun& run, int pixelSize, int outlinePixels);

    /// Reads the pictures asked for since the last call. Throws a FileError for one that cannot be read.
    void finishLoading();

private:
    using PictureKey = std::tuple<const Texture*, int /*tenths of grey*/, bool /*inverted*/>;
    using WordsKey = std::tuple<std::string, int /*face*/, int /*size*/, int /*outline*/>;

    struct Load {
        Entry* entry;
        const Texture* texture;
        int greyTenths;
        bool invertsAlpha;
    };
    struct Reading;

    std::filesystem::path pictureFile(const Texture& texture) const;
    void open(Reading& reading) const;
    sdl::Texture makeTexture(int width, int height, SDL_TextureAccess access) const;
    Entry upload(const void* argb, int width, int height, int pitch) const;
    /// Drops the pictures drawn least lately, but none of the frame at hand, until this many more bytes fit.
    void makeRoom(double incomingBytes);

    SDL_Renderer& renderer_;
    bool isSoftware_;
    std::vector<ImageVariant> variants_;
    Resources& resources_;
    Fonts& fonts_;
    ImageVariant variant_;
    uint64_t frame_ = 0;
    std::map<PictureKey, Entry> pictures_;
    std::map<WordsKey, Entry, std::less<>> words_;
    std::vector<Load> loads_;
};

} // namespace torvane
