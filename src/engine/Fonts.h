#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace torvane {

struct TextStyle;

/// The logical name of the system's bold font, which has the traditional forms of Chinese characters. Every other name
/// means the heavy display font, with the simplified forms.
inline constexpr std::string_view systemFontBold = "systemFontBold";

/// A stretch of one line in one typeface.
struct TextRun {
    std::string text;
    int face = 0;
    Vec2 origin; ///< The left end of its baseline, from the top-left corner of the text's box.
    double width = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    Vec2 box;
    double size = 0;
};

/// White letters on a clear ground.
struct TextBitmap {
    std::vector<uint32_t> argb;
    int width = 0;
    int height = 0;
    int baseline = 0;
};

/// Finds the typefaces, measures and breaks text, and turns it into pixels. Measures do not depend on the window.
class Fonts {
public:
    Fonts();
    ~Fonts();

    bool hasGlyph(std::string_view font, char32_t character);

    /// Breaks at line feeds, and with a wrap width between words and between Chinese characters, never before a
    /// closing mark. A Chinese line rather ends after a phrase, where that costs no line more.
    TextLayout layOut(std::string_view text, const TextStyle& style);

    TextBitmap rasterise(const TextRun& run, int pixelSize, int outlinePixels);

private:
    class Face;

    Face& face(int index);
    int faceFor(std::string_view font, char32_t character);
    std::vector<TextRun> runsOf(std::string_view font, std::u32string_view line, double size);
    double widthOf(std::string_view font, std::u32string_view line, double size);
    std::vector<std::u32string> breakLines(std::string_view text, const TextStyle& style, double size);
    TextLayout layOutAt(std::string_view text, const TextStyle& style, double size);

    std::vector<std::unique_ptr<Face>> faces_;
};

} // namespace torvane
