#include "engine/sdl/TextureCache.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "base/Files.h"
#include "base/Pixels.h"
#include "engine/Resources.h"
#include "engine/sdl/TextureMemory.h"

// The address sanitizer watches the C library's blocks only: with its own for textures, it would lose sight of them.
#if defined(__SANITIZE_ADDRESS__)
#define TORVANE_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANE_ADDRESS_SANITIZER
#endif
#endif

namespace torvane {

namespace {

constexpr uint64_t framesToKeepWords = 60;

/// The pictures kept beyond those of the frame at hand. A picture at twice the scale takes four times the memory, so
/// the room is counted in bytes: in a large window a screen that is left makes way for the next, rather than the game
/// keeping hundreds of megabytes of screens that it may not show again.
constexpr double pictureBudgetBytes = 192e6;

/// SDL's large blocks beyond the pictures kept: those of the frame at hand, and the canvas in memory.
constexpr double beyondBudgetBytes = 32e6;
constexpr double bytesPerPixel = 4;
constexpr uint32_t alphaBits = 0xff000000;

/// The pictures that a frame lacks are read side by side, in bands, on at most this many threads.
constexpr unsigned mostReadingThreads = 4;

/// Each channel moved so many tenths of the way to the grey of its pixel, cut toward where it was.
uint32_t desaturated(uint32_t argb, int tenths) {
    const int red = argb >> 16 & 0xff;
    const int green = argb >> 8 & 0xff;
    const int blue = argb & 0xff;
    const int grey = (77 * red + 150 * green + 29 * blue) >> 8;
    const auto blend = [&](int channel) { return static_cast<uint32_t>(channel + (grey - channel) * tenths / 10); };
    return (argb & alphaBits) | blend(red) << 16 | blend(green) << 8 | blend(blue);
}

/// The same, four pixels at a time, which greys an atlas of millions of pixels several times faster. Every step is
/// exact in single precision for channels and tenths this small, so the bytes are those of desaturated().
void desaturate(std::span<uint32_t> pixels, int tenths) {
    using Words = uint32_t __attribute__((vector_size(16)));
    using Wholes = int32_t __attribute__((vector_size(16)));
    using Reals = float __attribute__((vector_size(16)));
    constexpr size_t lanes = sizeof(Words) / sizeof(uint32_t);
    const float share = static_cast<float>(tenths);
    constexpr float tenth = 0.1F;
    size_t index = 0;
    for (; index + lanes <= pixels.size(); index += lanes) {
        Words argb;
        std::memcpy(&argb, &pixels[index], sizeof argb);
        const auto channel = [&](int shift) { return __builtin_convertvector(Wholes(argb >> shift & 0xff), Reals); };
        const Reals red = channel(16);
        const Reals green = channel(8);
        const Reals blue = channel(0);
        const Reals grey = __builtin_convertvector(
            __builtin_convertvector((77 * red + 150 * green + 29 * blue) * (1.0F / 256), Wholes), Reals);
        const auto blend = [&](Reals value) {
            return Words(__builtin_convertvector(value, Wholes) +
                         __builtin_convertvector((grey - value) * share * tenth, Wholes));
        };
        const Words greyed = (argb & alphaBits) | blend(red) << 16 | blend(green) << 8 | blend(blue);
        std::memcpy(&pixels[index], &greyed, sizeof greyed);
    }
    for (; index < pixels.size(); ++index) {
        pixels[index] = desaturated(pixels[index], tenths);
    }
}

/// Work that one thread hands to several as it comes: it is done once it has been closed and none is left.
class ReadingQueue {
public:
    void add(std::function<void()> part) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(part));
        added_.notify_one();
    }

    void close() {
        const std::scoped_lock lock(mutex_);
        isClosed_ = true;
        added_.notify_all();
    }

    /// Does what comes until the queue is closed and empty.
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            added_.wait(lock, [this] { return !waiting_.empty() || isClosed_; });
            if (waiting_.empty()) {
                return;
            }
            const std::function<void()> part = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            std::exception_ptr error;
            try {
                part();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            error_ = error_ ? error_ : error;
        }
    }

    /// The first that a part threw, once the work is done.
    std::exception_ptr error() const { return error_; }

private:
    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<std::function<void()>> waiting_;
    bool isClosed_ = false;
    std::exception_ptr error_;
};

} // namespace

/// A picture on its way from its file into a texture. A packed one is read in bands, a PNG file whole.
struct TextureCache::Reading {
    Load load{};
    std::filesystem::path file;
    std::optional<PackedPixels> packed;
    png_image png{.version = PNG_IMAGE_VERSION};
    int width = 0;
    int height = 0;
    sdl::Texture texture;
    std::unique_ptr<uint32_t[]> copy; ///< Where the pixels go when the renderer does not lend the texture's memory.
    std::span<uint32_t> words;

    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() { png_image_free(&png); }

    int parts() const { return packed ? packed->bands() : 1; }

    /// On any thread: it touches neither the renderer nor the cache.
    void read(int part) {
        std::span<uint32_t> done = words;
        if (packed) {
            done = packed->unpack(part, words);
        } else if (!png_image_finish_read(&png, nullptr, words.data(), 0, nullptr)) {
            throw FileError(file, png.message);
        }
        if (load.invertsAlpha) {
            for (uint32_t& pixel : done) {
                pixel = ~(pixel & alphaBits);
            }
        } else if (load.greyTenths > 0) {
            desaturate(done, load.greyTenths);
        }
    }
};

TextureCache::TextureCache(SDL_Renderer& renderer, bool isSoftware, std::vector<ImageVariant> variants,
                           Resources& resources, Fonts& fonts)
    : renderer_(renderer),
      isSoftware_(isSoftware),
      variants_(std::move(variants)),
      resources_(resources),
      fonts_(fonts) {
#ifndef TORVANE_ADDRESS_SANITIZER
    if (isSoftware_) {
        sdl::takeOverTextureMemory(static_cast<size_t>(pictureBudgetBytes + beyondBudgetBytes));
    }
#endif
}

void TextureCache::beginFrame(double contentScale) {
    ++frame_;
    ImageVariant best{"", contentScale >= 1 ? 1.0 : 0.0};
    for (const ImageVariant& variant : variants_) {
        if (variant.scale <= contentScale && variant.scale > best.scale) {
            best = variant;
        }
    }
    if (best.suffix != variant_.suffix) {
        loads_.clear();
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
    while (excess > 0 && !pictures_.empty()) {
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
    if (!entry.texture && !entry.isLoading) {
        entry.isLoading = true;
        loads_.push_back({&entry, &texture, greyTenths, invertsAlpha});
    }
    entry.lastUsed = frame_;
    return entry;
}

void TextureCache::finishLoading() {
    if (loads_.empty()) {
        return;
    }
    std::vector<Load> loads = std::exchange(loads_, {});
    // The largest first, so that the last to be unpacked once the textures are made is small.
    std::ranges::sort(loads, std::greater(),
                      [](const Load& load) { return load.texture->size.x * load.texture->size.y; });
    std::vector<Reading> readings(loads.size());
    for (size_t index = 0; index < loads.size(); ++index) {
        loads[index].entry->isLoading = false;
        readings[index].load = loads[index];
    }
    ReadingQueue queue;
    {
        // The renderer is this thread's alone, so it makes the textures while the helpers unpack those made before.
        std::vector<std::jthread> helpers(
            std::min(mostReadingThreads, std::max(1U, std::thread::hardware_concurrency())) - 1);
        for (std::jthread& helper : helpers) {
            helper = std::jthread([&queue] { queue.work(); });
        }
        try {
            double incomingBytes = 0;
            for (Reading& reading : readings) {
                // Before each texture is made: the largest pictures would otherwise lift the game's memory by that
                // much over the budget at every change of screen.
                const Vec2 size = reading.load.texture->size * std::max(variant_.scale, 1.0);
                incomingBytes += size.x * size.y * bytesPerPixel;
                makeRoom(incomingBytes);
                open(reading);
                for (int part = 0; part < reading.parts(); ++part) {
                    queue.add([&reading, part] { reading.read(part); });
                }
            }
        } catch (...) {
            queue.close();
            throw;
        }
        queue.close();
        queue.work();
    }
    if (queue.error()) {
        std::rethrow_exception(queue.error());
    }
    for (Reading& reading : readings) {
        if (reading.copy) {
            SDL_UpdateTexture(reading.texture.get(), nullptr, reading.copy.get(), reading.width * sizeof(uint32_t));
        } else {
            SDL_UnlockTexture(reading.texture.get());
        }
        *reading.load.entry = {std::move(reading.texture), {reading.width, reading.height}, 0, frame_};
    }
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

std::filesystem::path TextureCache::pictureFile(const Texture& texture) const {
    for (const std::string& stem : {texture.path + variant_.suffix, texture.path}) {
        for (const std::string_view extension : {packedPixelsExtension, std::string_view(".png")}) {
            if (const std::string name = stem + std::string(extension); resources_.exists(name)) {
                return resources_.path(name);
            }
        }
    }
    return resources_.path(texture.path + ".png");
}

void TextureCache::open(Reading& reading) const {
    reading.file = pictureFile(*reading.load.texture);
    if (reading.file.extension() == packedPixelsExtension) {
        reading.packed.emplace(reading.file);
        reading.width = reading.packed->width();
        reading.height = reading.packed->height();
    } else {
        if (!png_image_begin_read_from_file(&reading.png, reading.file.c_str())) {
            throw FileError(reading.file, reading.png.message);
        }
        reading.png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
        reading.width = static_cast<int>(reading.png.width);
        reading.height = static_cast<int>(reading.png.height);
    }
    const size_t count = static_cast<size_t>(reading.width) * reading.height;
    // The software renderer lends a texture's own memory, which saves filling a copy of the picture first.
    if (isSoftware_) {
        reading.texture = makeTexture(reading.width, reading.height, SDL_TEXTUREACCESS_STREAMING);
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(reading.texture.get(), nullptr, &pixels, &pitch) == 0 &&
            pitch == reading.width * static_cast<int>(sizeof(uint32_t))) {
            reading.words = {static_cast<uint32_t*>(pixels), count};
            return;
        }
        throw std::runtime_error(std::string("Cannot write into a texture: ") + SDL_GetError());
    }
    reading.texture = makeTexture(reading.width, reading.height, SDL_TEXTUREACCESS_STATIC);
    reading.copy = std::make_unique_for_overwrite<uint32_t[]>(count);
    reading.words = {reading.copy.get(), count};
}

sdl::Texture TextureCache::makeTexture(int width, int height, SDL_TextureAccess access) const {
    sdl::Texture texture(
        sdl::require(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height), "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureCache::Entry TextureCache::upload(const void* argb, int width, int height, int pitch) const {
    sdl::Texture texture = makeTexture(width, height, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, argb, pitch);
    return {std::move(texture), {width, height}};
}

} // namespace torvane
