#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace torvane::baker {

struct Drawing;

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as cairo keeps them: 0xAARRGGBB, the colours multiplied by alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    /// `density` is pixels to the point. Throws a FileError that names the drawing's source.
    static Bitmap render(const Drawing& drawing, int density);
    /// An area that holds all that a drawing paints, found without painting it.
    static Area measure(const Drawing& drawing);
    static Bitmap readPng(const std::filesystem::path& path);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    uint32_t& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    /// The smallest area that holds every pixel that is not clear; empty if there is none.
    Area inked() const;

    /// Copies an area of `from` to (x, y) with a margin around it, repeating the edge pixels where `from` ends.
    void paste(const Bitmap& from, Area area, int x, int y, int margin = 0);

    Bitmap halved() const;

    /// A PNG file with straight alpha, and colour bled into the clear pixels beside each shape.
    std::string png() const;
    /// The same pixels in the form that the game loads.
    std::string packed() const;

private:
    /// Straight alpha, with the colour of the nearest shape in each clear pixel.
    Bitmap shipped() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

} // namespace torvane::baker
