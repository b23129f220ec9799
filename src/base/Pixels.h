#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// The file extension of the form in which the game loads its pictures: rows of 0xAARRGGBB words with straight alpha,
/// packed by zstd in bands that unpack apart. It is smaller than a PNG file of the same picture, and unpacks several
/// times faster, on as many threads as it has bands, straight into the renderer's memory.
inline constexpr std::string_view packedPixelsExtension = ".pixels";

std::string packPixels(int width, int height, std::span<const uint32_t> argb);

/// A packed picture, read from its file. Its bands may be unpacked on several threads at once.
class PackedPixels {
public:
    /// Throws FileError when the file is missing or holds no such picture.
    explicit PackedPixels(std::filesystem::path file);

    int width() const { return width_; }
    int height() const { return height_; }
    int bands() const { return static_cast<int>(bands_.size()); }

    /// Writes the rows of one band into the words of the whole picture, and returns them. Throws FileError when the
    /// band is damaged.
    std::span<uint32_t> unpack(int band, std::span<uint32_t> picture) const;

private:
    std::filesystem::path file_;
    std::string packed_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::string_view> bands_;
};

} // namespace torvane
