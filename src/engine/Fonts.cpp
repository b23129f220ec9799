#include "engine/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/Strings.h"
#include "engine/Text.h"
#include "engine/sdl/Sdl.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig loses a few bytes while it reads its own configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif

namespace torvane {

namespace {

/// Fontconfig patterns. Each font is a Latin face followed by the one for what that lacks.
constexpr std::array facePatterns{"Lato:black", "Noto Sans CJK SC:bold:lang=zh-cn", "Lato:bold",
                                  "Noto Sans CJK TC:bold:lang=zh-tw"};

/// Text is measured once at this size and scaled, so that lines break alike in every window.
constexpr int measuringSize = 200;

constexpr double lineHeight = 1.25;
constexpr double baselineInLine = 0.99;
constexpr double smallestShrink = 0.3;
constexpr size_t mostRememberedWidths = 8192;

/// The Chinese marks that end a phrase, after which a line breaks best.
constexpr std::u32string_view phraseEnds = U"，。！？、";

/// The share of its width that a line must fill to end at a phrase's end before it is full.
constexpr double shortestPhraseLine = 0.5;

bool isIdeographic(char32_t character) {
    return character >= 0x2e80;
}

bool mayBeginLine(char32_t character) {
    constexpr std::u32string_view closers = U" ，。、！？：；）」』】》…,.!?:;)%";
    return closers.find(character) == std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverLast = U"（「『【《(";
    if (!mayBeginLine(after) || neverLast.find(before) != std::u32string_view::npos) {
        return before == U' ' && after != U' ';
    }
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

std::u32string_view withoutTrailingSpaces(std::u32string_view line) {
    return line.substr(0, line.find_last_not_of(U' ') + 1);
}

/// What a line holds whole or not at all: a word with its trailing blanks, or a Chinese character with the marks that
/// may not begin a line.
struct Piece {
    size_t length = 0;
    double width = 0;
    double inkWidth = 0; ///< Without the trailing blanks.
    bool endsPhrase = false;
};

std::vector<Piece> piecesOf(std::u32string_view paragraph, double wrapWidth,
                            const std::function<double(std::u32string_view)>& widthOf) {
    std::vector<Piece> pieces;
    for (size_t start = 0, end = 0; start < paragraph.size(); start = end) {
        for (end = start + 1; end < paragraph.size() && !mayBreakBetween(paragraph[end - 1], paragraph[end]);) {
            ++end;
        }
        const auto text = [&] { return paragraph.substr(start, end - start); };
        const auto inkWidth = [&] { return widthOf(withoutTrailingSpaces(text())); };
        const size_t whole = end;
        while (end > start + 1 && (inkWidth() > wrapWidth || (end < whole && !mayBeginLine(paragraph[end])))) {
            --end; // A word longer than the line is cut, but not before a closing mark.
        }
        pieces.push_back({.length = end - start,
                          .width = widthOf(text()),
                          .inkWidth = inkWidth(),
                          .endsPhrase = phraseEnds.find(paragraph[end - 1]) != std::u32string_view::npos});
    }
    return pieces;
}

/// Where each line but the first begins, as an index into the pieces. Each line is filled as far as it goes; with
/// `atPhraseEnds`, a full line ends instead after its last phrase end, when that lies far enough along.
std::vector<size_t> lineStarts(const std::vector<Piece>& pieces, double wrapWidth, bool atPhraseEnds) {
    std::vector<size_t> starts;
    double used = 0;
    std::optional<size_t> afterPhrase;
    for (size_t index = 0; index < pieces.size(); ++index) {
        while (used > 0 && used + pieces[index].inkWidth > wrapWidth) {
            const size_t start = atPhraseEnds && afterPhrase ? *afterPhrase : index;
            starts.push_back(start);
            used = 0;
            for (size_t moved = start; moved < index; ++moved) {
                used += pieces[moved].width;
            }
            afterPhrase.reset();
        }
        used += pieces[index].width;
        if (pieces[index].endsPhrase && used >= wrapWidth * shortestPhraseLine) {
            afterPhrase = index + 1;
        }
    }
    return starts;
}

std::pair<std::string, int> findFontFile(const char* pattern) {
    using Pattern = std::unique_ptr<FcPattern, sdl::Deleter<FcPatternDestroy>>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(std::string("No font is installed for \"") + pattern + "\"");
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

} // namespace

/// One typeface, opened once for measuring and once for each size and outline that it is drawn at: changing a font's
/// size or outline empties its glyph cache, and every word would have each of its letters drawn afresh.
class Fonts::Face {
public:
    explicit Face(const char* pattern) : source_(findFontFile(pattern)), measuring_(open(measuringSize)) {}

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }

    /// At size 1.
    double widthOf(const std::string& text) {
        if (widths_.size() > mostRememberedWidths) {
            widths_.clear();
        }
        const auto [entry, isNew] = widths_.try_emplace(text);
        if (isNew) {
            TTF_SizeUTF8(measuring_.get(), text.c_str(), &entry->second, nullptr);
        }
        return static_cast<double>(entry->second) / measuringSize;
    }

    TextBitmap rasterise(const std::string& text, int pixelSize, int outlinePixels) {
        const Drawing& drawing = drawingAt(pixelSize, outlinePixels);
        const sdl::Surface surface(TTF_RenderUTF8_Blended(drawing.font.get(), text.c_str(), {255, 255, 255, 255}));
        if (!surface) {
            return {{0}, 1, 1, 0}; // Nothing but characters without width.
        }
        TextBitmap bitmap{{}, std::min(surface->w, widestBitmap), surface->h, drawing.ascent + outlinePixels};
        for (int y = 0; y < surface->h; ++y) {
            bitmap.argb.insert(bitmap.argb.end(), sdl::row(*surface, y), sdl::row(*surface, y) + bitmap.width);
        }
        return bitmap;
    }

private:
    using Font = std::unique_ptr<TTF_Font, sdl::Deleter<TTF_CloseFont>>;

    /// What every graphics card can hold.
    static constexpr int widestBitmap = 8192;

    struct Drawing {
        Font font;
        int ascent = 0;
        uint64_t lastUse = 0;
    };

    /// The sizes that a window shows are few; those of a window left behind are let go.
    static constexpr size_t mostDrawings = 32;

    Font open(int pixelSize) const {
        Font font(sdl::require(TTF_OpenFontIndex(source_.first.c_str(), pixelSize, source_.second),
                               "open the font " + source_.first));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    const Drawing& drawingAt(int pixelSize, int outlinePixels) {
        auto found = drawings_.find({pixelSize, outlinePixels});
        if (found == drawings_.end()) {
            Font font = open(pixelSize);
            const int ascent = TTF_FontAscent(font.get());
            TTF_SetFontOutline(font.get(), outlinePixels);
            if (drawings_.size() >= mostDrawings) {
                drawings_.erase(
                    std::ranges::min_element(drawings_, {}, [](const auto& entry) { return entry.second.lastUse; }));
            }
            found = drawings_.emplace(std::pair(pixelSize, outlinePixels), Drawing{std::move(font), ascent}).first;
        }
        found->second.lastUse = ++uses_;
        return found->second;
    }

    std::pair<std::string, int> source_;
    Font measuring_;
    std::map<std::pair<int, int>, Drawing> drawings_;
    uint64_t uses_ = 0;
    std::unordered_map<std::string, int> widths_;
};

Fonts::Fonts() : faces_(facePatterns.size()) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::face(int index) {
    if (!faces_[index]) {
        faces_[index] = std::make_unique<Face>(facePatterns[index]);
    }
    return *faces_[index];
}

int Fonts::faceFor(std::string_view font, char32_t character) {
    const int latin = font == systemFontBold ? 2 : 0;
    return face(latin).has(character) ? latin : latin + 1;
}

bool Fonts::hasGlyph(std::string_view font, char32_t character) {
    return face(faceFor(font, character)).has(character);
}

std::vector<TextRun> Fonts::runsOf(std::string_view font, std::u32string_view line, double size) {
    std::vector<TextRun> runs;
    for (const char32_t character : line) {
        if (character < U' ') {
            continue;
        }
        const int index = faceFor(font, character);
        if (runs.empty() || runs.back().face != index) {
            runs.push_back({.face = index});
        }
        runs.back().text += encodeUtf8({&character, 1});
    }
    double x = 0;
    for (TextRun& run : runs) {
        run.origin.x = x;
        run.width = face(run.face).widthOf(run.text) * size;
        x += run.width;
    }
    return runs;
}

double Fonts::widthOf(std::string_view font, std::u32string_view line, double size) {
    const std::vector<TextRun> runs = runsOf(font, line, size);
    return runs.empty() ? 0 : runs.back().origin.x + runs.back().width;
}

std::vector<std::u32string> Fonts::breakLines(std::string_view text, const TextStyle& style, double size) {
    std::vector<std::u32string> lines;
    for (const std::string& bytes : split(text, '\n')) {
        const std::u32string paragraph = decodeUtf8(bytes);
        if (style.wrapWidth <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        const std::vector<Piece> pieces = piecesOf(
            paragraph, style.wrapWidth, [&](std::u32string_view piece) { return widthOf(style.font, piece, size); });
        std::vector<size_t> starts = lineStarts(pieces, style.wrapWidth, true);
        if (std::vector<size_t> full = lineStarts(pieces, style.wrapWidth, false); full.size() < starts.size()) {
            starts = std::move(full); // A phrase's end is not worth a line more.
        }
        lines.emplace_back();
        size_t offset = 0;
        for (size_t index = 0, next = 0; index < pieces.size(); offset += pieces[index++].length) {
            if (next < starts.size() && starts[next] == index) {
                lines.back().resize(withoutTrailingSpaces(lines.back()).size());
                lines.emplace_back();
                ++next;
            }
            lines.back() += std::u32string_view(paragraph).substr(offset, pieces[index].length);
        }
    }
    return lines;
}

TextLayout Fonts::layOutAt(std::string_view text, const TextStyle& style, double size) {
    const std::vector<std::u32string> lines = breakLines(text, style, size);
    TextLayout layout{.box = {style.wrapWidth, static_cast<double>(lines.size()) * lineHeight * size}, .size = size};
    if (style.wrapWidth <= 0) {
        for (const std::u32string& line : lines) {
            layout.box.x = std::max(layout.box.x, widthOf(style.font, line, size));
        }
    }
    const double alignment = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? 0.5 : 1;
    double baseline = baselineInLine * size;
    for (const std::u32string& line : lines) {
        const Vec2 start((layout.box.x - widthOf(style.font, line, size)) * alignment, baseline);
        for (TextRun& run : runsOf(style.font, line, size)) {
            run.origin = run.origin + start;
            layout.runs.push_back(std::move(run));
        }
        baseline += lineHeight * size;
    }
    return layout;
}

TextLayout Fonts::layOut(std::string_view text, const TextStyle& style) {
    TextLayout layout = layOutAt(text, style, style.size);
    if (style.maxWidth > 0 && style.wrapWidth <= 0 && layout.box.x > style.maxWidth) {
        layout = layOutAt(text, style, style.size * style.maxWidth / layout.box.x);
    }
    while (style.maxHeight > 0 && layout.box.y > style.maxHeight && layout.size > style.size * smallestShrink) {
        layout = layOutAt(text, style, layout.size * 0.95);
    }
    return layout;
}

TextBitmap Fonts::rasterise(const TextRun& run, int pixelSize, int outlinePixels) {
    return face(run.face).rasterise(run.text, pixelSize, outlinePixels);
}

} // namespace torvane
