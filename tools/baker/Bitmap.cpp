/*
 * Renders SVG drawings through librsvg and Cairo into 32-bit pixels, and crops, halves and encodes
 * them. Until export the pixels stay as Cairo keeps them, with colours multiplied by alpha, so
 * that averaging gives transparent pixels no say in the colour. Both encoders go through
 * `shipped`, which divides the alpha out again and gives transparent edge pixels a colour.
 * Failures to parse, render or read a file are thrown as FileError.
 */
#include "baker/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "baker/Drawing.h"
#include "base/Files.h"
#include "base/Pixels.h"

namespace torvane::baker {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr uint32_t colourBits = 0x00ffffff;
constexpr int alphaShift = 24;

// The canvas draws straight into the bitmap's own pixels, so the bitmap must outlive it.
Canvas canvasOn(Bitmap& bitmap) {
    const Surface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&bitmap.at(0, 0)), CAIRO_FORMAT_ARGB32,
                                            bitmap.width(), bitmap.height(), bitmap.width() * 4),
        cairo_surface_destroy);
    // Cairo's context holds its own reference to the surface, so the surface lives on when the
    // local pointer lets go.
    return {cairo_create(surface.get()), cairo_destroy};
}

uint32_t straight(uint32_t pixel) {
    const uint32_t alpha = pixel >> alphaShift;
    // An alpha of 0 would divide by zero, and at 255 the colours are already the plain ones.
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    // With alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. The limit of 255 keeps a channel
    // greater than its alpha from spilling into the next one.
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255U) << shift; };
    return alpha << alphaShift | channel(16) | channel(8) | channel(0);
}

/// The most opaque of a pixel and its neighbours; alpha is in the top bits, so that is the greatest.
uint32_t strongestAround(const Bitmap& bitmap, int x, int y) {
    uint32_t strongest = 0;
    // Rows and columns are held within the bitmap, so at a border some pixels are looked at twice.
    // The result is 0 when nothing around has ink.
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height() - 1); ++row) {
        strongest = std::max({strongest, bitmap.at(std::max(x - 1, 0), row), bitmap.at(x, row),
                              bitmap.at(std::min(x + 1, bitmap.width() - 1), row)});
    }
    return strongest;
}

/// Parses a drawing and hands it to `work`, which answers as librsvg's functions do.
void withDocument(const Drawing& drawing, const std::function<bool(RsvgHandle*, GError**)>& work) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    // If parsing fails, `work` is never called; both failures end in the same error.
    if (!handle || !work(handle.get(), &error)) {
        // The message is copied before the error that owns it is freed. A failure without an error
        // gets a general reason.
        const std::string reason = error ? error->message : "cannot be rendered";
        g_clear_error(&error);
        throw FileError(drawing.source, drawing.name + ": " + reason);
    }
}

} // namespace

Bitmap Bitmap::render(const Drawing& drawing, int density) {
    Bitmap bitmap(drawing.width * density, drawing.height * density);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width_), static_cast<double>(bitmap.height_)};
    withDocument(drawing, [&](RsvgHandle* document, GError** error) {
        // The canvas is a temporary that lasts until the call returns, so drawing is over before
        // the bitmap is handed out.
        return rsvg_handle_render_document(document, canvasOn(bitmap).get(), &viewport, error);
    });
    return bitmap;
}

Area Bitmap::measure(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
    RsvgRectangle ink{};
    withDocument(drawing, [&](RsvgHandle* document, GError** error) {
        RsvgRectangle figures{};
        // The null id asks for the whole document. The call also reports the logical rectangle,
        // which is dropped in favour of the ink. No pixels are drawn.
        return rsvg_handle_get_geometry_for_layer(document, nullptr, &viewport, &ink, &figures, error);
    });
    return {static_cast<int>(ink.x), static_cast<int>(ink.y), static_cast<int>(std::ceil(ink.width)),
            static_cast<int>(std::ceil(ink.height))};
}

Bitmap Bitmap::readPng(const std::filesystem::path& path) {
    const Surface image(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    // Cairo reports a missing or broken file through the surface's status and not by a null
    // pointer; a status of 0 means success.
    if (const cairo_status_t status = cairo_surface_status(image.get())) {
        throw FileError(path, cairo_status_to_string(status));
    }
    Bitmap bitmap(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
    const Canvas canvas = canvasOn(bitmap);
    cairo_set_source_surface(canvas.get(), image.get(), 0, 0);
    // Painting onto a fresh bitmap brings whatever pixel format the file had into the one used
    // here.
    cairo_paint(canvas.get());
    return bitmap;
}

Area Bitmap::inked() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Any pixel that is not entirely 0 counts, however faint. Right and bottom are one
            // past the last ink, so a single pixel at (3, 5) gives {3, 5, 1, 1}, and a right edge
            // of 0 means a blank bitmap.
            if (at(x, y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right > 0 ? Area{left, top, right - left, bottom - top} : Area{};
}

void Bitmap::paste(const Bitmap& from, Area area, int x, int y, int margin) {
    for (int row = -margin; row < area.height + margin; ++row) {
        // The margin takes the pixels that really surround the area in the source; beyond the
        // bitmap's edge the outermost pixel is repeated. The target needs room for the margin
        // around x and y, as nothing is clamped there.
        const int fromY = std::clamp(area.y + row, 0, from.height_ - 1);
        for (int column = -margin; column < area.width + margin; ++column) {
            at(x + column, y + row) = from.at(std::clamp(area.x + column, 0, from.width_ - 1), fromY);
        }
    }
}

Bitmap Bitmap::halved() const {
    // Two channels are summed at a time, each with a spare byte to carry into.
    constexpr uint32_t alternate = 0x00ff00ff;
    // Adds 2 to each channel's sum before the division by 4: 0, 0, 0 and 255 give 257 / 4 = 64
    // instead of 63. The greatest sum, 1022, fits in the 16 bits that a channel has.
    constexpr uint32_t rounding = 0x00020002;
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        // An odd last row or column is paired with itself, so a width of 5 gives 3.
        const int below = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int beside = std::min(2 * x + 1, width_ - 1);
            uint32_t low = rounding;
            uint32_t high = rounding;
            for (const uint32_t pixel : {at(2 * x, 2 * y), at(beside, 2 * y), at(2 * x, below), at(beside, below)}) {
                low += pixel & alternate;
                high += pixel >> 8 & alternate;
            }
            // The shift also pushes bits of the upper channel into the spare byte beneath it,
            // which the mask clears.
            half.at(x, y) = (low >> 2 & alternate) | (high >> 2 & alternate) << 8;
        }
    }
    return half;
}

Bitmap Bitmap::shipped() const {
    Bitmap result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // A transparent pixel keeps alpha 0 but takes the colour of its strongest neighbour,
            // so that filtering does not draw a dark rim around the ink. Neighbours are read from
            // this bitmap and not from the result, so the colour spreads by one pixel.
            result.at(x, y) =
                at(x, y) >> alphaShift ? straight(at(x, y)) : straight(strongestAround(*this, x, y)) & colourBits;
        }
    }
    return result;
}

std::string Bitmap::png() const {
    Bitmap result = shipped();
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write below replaces it with the real length, and just
    // that many bytes are returned.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, false, result.pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {buffer.get(), size};
}

std::string Bitmap::packed() const {
    // Packs the same converted pixels that the PNG gets, so both files of a density show the same
    // picture.
    return packPixels(width_, height_, shipped().pixels_);
}

} // namespace torvane::baker
