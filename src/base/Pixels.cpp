/*
 * Stores a picture as a header followed by bands, each a 32-bit size and then a zstd frame of its
 * own. packPixels writes that layout, the PackedPixels constructor checks it and notes where each
 * band lies without unpacking any, and unpack expands one band on demand. Numbers are copied as
 * they lie in memory, so a file suits machines of the same byte order.
 */
#include "base/Pixels.h"

#include <zstd.h>

#include <array>
#include <cstring>

#include "base/Files.h"

namespace torvane {

namespace {

// Written and read as raw memory. The three fields take 12 bytes with no padding, and a change to
// them changes the file format.
struct Header {
    std::array<char, 4> magic{'T', 'P', 'X', '2'};
    uint32_t width = 0;
    uint32_t height = 0;
};

/// Rows to a band: enough that a band is worth a thread, few enough that a large picture has bands for them all.
constexpr uint32_t bandRows = 256;

/// Packing is done once, when the art is baked, so it may take its time; unpacking is as fast at any level.
constexpr int packingLevel = 12;

/// A picture larger than this is taken for a damaged header.
constexpr uint32_t largestSide = 16384;

// Rounds up, so that the last band may be shorter: 600 rows make (600 + 255) / 256 = 3 bands, of
// 256, 256 and 88 rows.
uint32_t bandCount(uint32_t height) {
    return (height + bandRows - 1) / bandRows;
}

template <class T>
void append(std::string& packed, const T& value) {
    packed.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// The caller must pass at least width times height words, as the spans below are cut without a
// check.
std::string packPixels(int width, int height, std::span<const uint32_t> argb) {
    const Header header{.width = static_cast<uint32_t>(width), .height = static_cast<uint32_t>(height)};
    std::string packed;
    append(packed, header);
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, packingLevel);
    // A damaged file is refused rather than shown as a garbled picture.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string band;
    for (uint32_t first = 0; first < header.height; first += bandRows) {
        const std::span<const std::byte> words =
            std::as_bytes(argb.subspan(first * header.width, std::min(bandRows, header.height - first) * header.width));
        // This is room for the worst case, in which the packed words come out larger than the
        // plain ones.
        band.resize(ZSTD_compressBound(words.size()));
        // Each call writes a complete frame and keeps the parameters set above, which is why a
        // band can be unpacked without its neighbours.
        const size_t size = ZSTD_compress2(context.get(), band.data(), band.size(), words.data(), words.size());
        if (ZSTD_isError(size)) {
            throw std::runtime_error(std::string("Cannot pack a picture: ") + ZSTD_getErrorName(size));
        }
        append(packed, static_cast<uint32_t>(size));
        packed.append(band, 0, size);
    }
    return packed;
}

// The path is moved into file_ before readFile uses it, which relies on file_ being declared ahead
// of packed_.
PackedPixels::PackedPixels(std::filesystem::path file) : file_(std::move(file)), packed_(readFile(file_)) {
    Header header;
    // The magic is compared while header still holds its default; the copy below overwrites it.
    if (packed_.size() < sizeof header || std::memcmp(packed_.data(), header.magic.data(), header.magic.size()) != 0) {
        throw FileError(file_, "not a packed picture");
    }
    std::memcpy(&header, packed_.data(), sizeof header);
    if (header.width == 0 || header.height == 0 || header.width > largestSide || header.height > largestSide) {
        throw FileError(file_, "a packed picture of an impossible size");
    }
    width_ = static_cast<int>(header.width);
    height_ = static_cast<int>(header.height);
    std::string_view rest = std::string_view(packed_).substr(sizeof header);
    for (uint32_t band = 0; band < bandCount(header.height); ++band) {
        uint32_t size = 0;
        if (rest.size() < sizeof size) {
            throw FileError(file_, "a packed picture cut short");
        }
        std::memcpy(&size, rest.data(), sizeof size);
        rest.remove_prefix(sizeof size);
        if (rest.size() < size) {
            throw FileError(file_, "a packed picture cut short");
        }
        // The bands are views into packed_, which must therefore stay unchanged for as long as
        // they are used.
        bands_.push_back(rest.substr(0, size));
        rest.remove_prefix(size);
    }
    if (!rest.empty()) {
        throw FileError(file_, "a damaged packed picture");
    }
}

std::span<uint32_t> PackedPixels::unpack(int band, std::span<uint32_t> picture) const {
    if (picture.size() != static_cast<size_t>(width_) * height_) {
        throw std::logic_error("The words do not fit the picture");
    }
    // In a picture of 600 rows, band 2 starts at row 512 and has min(256, 88) = 88 rows. No two
    // bands share a row, so threads unpacking different bands never write to the same words.
    const size_t first = static_cast<size_t>(band) * bandRows;
    const std::span<uint32_t> rows =
        picture.subspan(first * width_, std::min<size_t>(bandRows, height_ - first) * width_);
    const std::span<std::byte> words = std::as_writable_bytes(rows);
    const std::string_view packed = bands_.at(band);
    const size_t size = ZSTD_decompress(words.data(), words.size(), packed.data(), packed.size());
    // A frame that unpacks without error but to fewer bytes would leave some rows unwritten, so it
    // is refused too.
    if (ZSTD_isError(size) || size != words.size()) {
        throw FileError(file_, "a damaged packed picture");
    }
    return rows;
}

} // namespace torvane
