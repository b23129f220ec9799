#include "engine/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "base/Files.h"
#include "engine/Resources.h"

namespace torvane {

namespace {

constexpr uint64_t framesToKeepWords = 60;

/// The pictures kept beyond those of the frame at hand. A picture at twice the scale takes four times the memory, so
/// the room is counted in bytes: in a large window a screen that is left makes way for the next, rather than the game
/// keeping hundreds of megabytes of screens that it may not show again.
constexpr double pictureBudgetBytes = 192e6;
constexpr double bytesPerPixel = 4;
constexpr uint32_t alphaBits = 0xff000000;

uint32_t desaturated(uint32_t argb, int tenths) {
    const int red = argb >> 16 & 0xff;
    const int green = argb >> 8 & 0xff;
    const int blue = argb & 0xff;
    const int grey = (77 * red + 150 * green + 29 * blue) >> 8;
    const auto blend = [&](int channel) { return static_cast<uint32_t>(channel + (grey - channel) * tenths / 10); };
    return (argb & alphaBits) | blend(red) << 16 | blend(green) << 8 | blend(blue);
}

void recolour(const SDL_Surface& surface, int greyTenths, bool invertsAlpha) {
    for (int y = 0; y < surface.h; ++y) {
        for (uint32_t& pixel : std::span(sdl::row(surface, y), surface.w)) {
            pixel = invertsAlpha ? ~(pixel & alphaBits) : desaturated(pixel, greyTenths);
        }
    }
}

} // namespace

void TextureCache::beginFrame(double contentScale) {
    ++frame_;
    ImageVariant best{"", contentScale >= 1 ? 1.0 : 0.0};
    for (const ImageVariant& variant : variants_) {
        if (variant.scale <= contentScale && variant.scale > best.scale) {
            best = variant;
        }
    }
    if (best.suffix != variant_.suffix) {
        pictures_.clear();
    }
    variant_ = best;
    std::erase_if(words_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > framesToKeepWords; });
}

void TextureCache::makeRoom(double incomingBytes) {
    const auto bytes = [](const auto& entry) { return entry.second.pixels.x * entry.second.pixels.y * bytesPerPixel; };
    double excess = incomingBytes - pictureBudgetBytes;
    for (const auto& entry : pictures_) {
        excess += bytes(entry);
    }
    while (excess > 0) {
        // What the frame at hand has drawn stays: its batches still point at it.
        const auto oldest =
            std::ranges::min_element(pictures_, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest->second.lastUsed == frame_) {
            return;
        }
        excess -= bytes(*oldest);
        pictures_.erase(oldest);
    }
}

const TextureCache::Entry& TextureCache::picture(const Texture& texture, double desaturation, bool invertsAlpha) {
    const int greyTenths = static_cast<int>(std::lround(std::clamp(desaturation, 0.0, 1.0) * 10));
    Entry& entry = pictures_[{&texture, greyTenths, invertsAlpha}];
    if (!entry.texture) {
        // Before decoding, which holds the picture twice over for a moment: the largest ones would otherwise lift the
        // game's memory by that much over the budget at every change of screen.
        entry.lastUsed = frame_;
        const double scale = std::max(variant_.scale, 1.0);
        makeRoom(texture.size.x * scale * texture.size.y * scale * bytesPerPixel);
        const sdl::Surface surface = loadPixels(texture);
        if (greyTenths > 0 || invertsAlpha) {
            recolour(*surface, greyTenths, invertsAlpha);
        }
        entry = upload(surface->pixels, surface->w, surface->h, surface->pitch);
    }
    entry.lastUsed = frame_;
    return entry;
}

const TextureCache::Entry& TextureCache::words(const TextRun& run, int pixelSize, int outlinePixels) {
    auto found = words_.find(std::tie(run.text, run.face, pixelSize, outlinePixels));
    if (found == words_.end()) {
        TextBitmap bitmap = fonts_.rasterise(run, pixelSize, outlinePixels);
        Entry entry = upload(bitmap.argb.data(), bitmap.width, bitmap.height, bitmap.width * 4);
        entry.baseline = bitmap.baseline;
        found = words_.emplace(WordsKey(run.text, run.face, pixelSize, outlinePixels), std::move(entry)).first;
    }
    found->second.lastUsed = frame_;
    return found->second;
}

sdl::Surface TextureCache::loadPixels(const Texture& texture) const {
    const std::string variant = texture.path + variant_.suffix + ".png";
    const std::filesystem::path file = resources_.path(resources_.exists(variant) ? variant : texture.path + ".png");
    const sdl::Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        throw FileError(file, IMG_GetError());
    }
    return sdl::Surface(
        sdl::require(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert " + file.string()));
}

TextureCache::Entry TextureCache::upload(void* argb, int width, int height, int pitch) const {
    sdl::Texture texture(
        sdl::require(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
                     "make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, argb, pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), {width, height}};
}

} // namespace torvane
