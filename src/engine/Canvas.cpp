/*
 * Turns a tree of nodes into triangles and sends them to an SDL renderer, either a window's or a
 * software one that draws into memory. A frame has two halves: layOut() empties the lists and
 * walks the tree, whose nodes call the drawing methods, and submit() replays the batches this left
 * behind. The drawing methods all end in addFan(), which appends to shared vertex and index
 * arrays. Batches hold pointers to cache entries, so loading has to finish between the two halves.
 * The clip is shared as well: whoever narrows it has to put it back.
 */
#include "engine/Canvas.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>

#include "base/Files.h"
#include "engine/Text.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/Window.h"

namespace torvane {

namespace {

/// The software renderer does not smooth turned pictures, so a canvas in memory is drawn large and scaled down.
constexpr int supersampling = 2;

/// The software renderer cuts texture positions down to whole pixels; this keeps 2.9999 from becoming 2.
constexpr double texelBias = 0.01;

// Larger text is rendered at this size and stretched, which bounds the memory of one run.
constexpr int largestTextPixels = 256;

/// Pictures and rendered words come and go in many sizes. The C library raises its own bound for mapping a block
/// apart each time such a block is freed, so that they soon land in the heap, which they leave in pieces that it keeps:
/// the game grew by tens of megabytes with every round of its screens. A fixed bound gives their memory back.
constexpr int largestHeapBlock = 256 * 1024;

/// The software renderer multiplies a turned or mirrored picture's area by its texture positions in 32 bits, and reads
/// wild memory when that overflows. So it gets such pictures in tiles of at most this many pixels a side.
constexpr double largestTurnedTile = 160;

SDL_Color toSdl(Color color) {
    const auto byte = [](double channel) {
        // Products of colours may leave the range 0 to 1, and without the clamp they would wrap
        // around in a byte. 0.5 becomes 128.
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_FPoint toSdl(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// Rounds to the nearest pixel, with halves going up: 2.4 gives 2, while 2.4995 and 2.5 both give
// 3.
Vec2 snapped(Vec2 point) {
    // The hair keeps two pieces that share an edge on x.5 from rounding apart.
    return {std::floor(point.x + 0.501), std::floor(point.y + 0.501)};
}

Color shaded(Color color, const Paint& paint) {
    // The weights add up to 1, so greys and white keep their brightness. Pure red at full
    // desaturation becomes a grey of 0.3, and the paint's own colour tints the result afterwards.
    const double grey = 0.3 * color.r + 0.59 * color.g + 0.11 * color.b;
    const auto blend = [&](double channel) { return std::lerp(channel, grey, paint.desaturation); };
    return Color{blend(color.r), blend(color.g), blend(color.b), color.a} * paint.color;
}

// Mirrored pictures pass as well, since the signs of a and d are not looked at; addPicture() tests
// those itself.
bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

/// The part of a box between these fractions of its sides.
Box shareOf(const Box& box, const Box& share) {
    // The share from 0.5 to 1 of a box that runs from 10 to 30 is 20 to 30.
    return {std::lerp(box.left, box.right, share.left), std::lerp(box.top, box.bottom, share.top),
            std::lerp(box.left, box.right, share.right), std::lerp(box.top, box.bottom, share.bottom)};
}

// The format has no alpha, so a canvas is always opaque. A fraction of a pixel in the size is cut
// off.
sdl::Surface makeSurface(Vec2 size) {
    return sdl::Surface(
        sdl::require(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                    SDL_PIXELFORMAT_RGB888),
                     "make a canvas"));
}

} // namespace

struct Canvas::State {
    struct Batch {
        /// Null for plain colour. The pictures of a frame are read once it has been laid out.
        const TextureCache::Entry* picture;
        bool isAdditive;
        Box clip;
        // Where this batch starts in the shared vertex array. Its indices count from here and not
        // from the start of the array.
        size_t firstVertex;
        size_t firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    Vec2 contentSize;
    // Members are destroyed in reverse order: the textures before the renderer that made them, and
    // the renderer before the surface it draws into.
    sdl::Surface surface;
    sdl::Renderer surfaceRenderer;
    // Not owned here: either the window's renderer or surfaceRenderer.
    SDL_Renderer* renderer = nullptr;
    bool isSoftware = false;
    std::optional<TextureCache> textures;
    double pixelsPerPoint = 1;
    // In output pixels, like the vertices, and not in content points.
    Box clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    // Asks for the output size anew each frame, so a resized window needs no other notice. Content
    // of 1136 by 640 on 2272 by 1280 pixels gives a scale of 2 both ways; other proportions
    // stretch it.
    Vec2 beginFrame() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const Vec2 scale(width / contentSize.x, height / contentSize.y);
        pixelsPerPoint = scale.y;
        clip = {0, 0, static_cast<double>(width), static_cast<double>(height)};
        vertices.clear();
        indices.clear();
        batches.clear();
        textures->beginFrame(std::max(scale.x, scale.y));
        return scale;
    }

    // Asked before a picture or words are fetched, so that what lies outside the clip costs no
    // loading or text rendering.
    bool isSeen(const Box& box, const Transform& transform) const {
        return !transform.apply(box).intersected(clip).isEmpty();
    }

    // Splits a shape into triangles that share its first corner, so the corners must go round a
    // convex shape in order. Four corners give 0 1 2 and 0 2 3; a second quad in the same batch
    // gives 4 5 6 and 4 6 7.
    void addFan(const TextureCache::Entry* picture, bool isAdditive, std::span<const SDL_Vertex> corners) {
        if (clip.isEmpty()) {
            return;
        }
        // Only the last batch may grow. Joining an earlier one would draw the new shape beneath
        // whatever came in between.
        if (batches.empty() || batches.back().picture != picture || batches.back().isAdditive != isAdditive ||
            batches.back().clip != clip) {
            batches.push_back({picture, isAdditive, clip, vertices.size(), indices.size()});
        }
        Batch& batch = batches.back();
        const int count = static_cast<int>(corners.size());
        for (int corner = 2; corner < count; ++corner) {
            indices.insert(indices.end(),
                           {batch.vertexCount, batch.vertexCount + corner - 1, batch.vertexCount + corner});
            batch.indexCount += 3;
        }
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        // Raised after the loop, which uses the old count as the number of the fan's first corner.
        batch.vertexCount += count;
    }

    /// `source` is in fractions of the texture.
    void addQuad(const TextureCache::Entry* picture, const Box& source, const Box& box, const Paint& paint, Color color,
                 bool snaps) {
        // Rounding the corners of a turned box one by one would bend it, so only upright ones
        // snap. The software renderer snaps those even if the caller did not ask.
        snaps = (snaps || isSoftware) && isUpright(paint.transform);
        const SDL_Color vertexColor = toSdl(color);
        // Picks the same corner from both boxes, so picture and place cannot get out of step.
        const auto corner = [&](double Box::*side, double Box::*edge) {
            const Vec2 point = paint.transform.apply(Vec2(box.*side, box.*edge));
            return SDL_Vertex{toSdl(snaps ? snapped(point) : point), vertexColor,
                              toSdl(Vec2(source.*side, source.*edge))};
        };
        addFan(picture, paint.isAdditive,
               std::array{corner(&Box::left, &Box::top), corner(&Box::right, &Box::top),
                          corner(&Box::right, &Box::bottom), corner(&Box::left, &Box::bottom)});
    }

    void addPicture(const TextureCache::Entry& picture, const Box& source, const Box& box, const Paint& paint,
                    bool snaps) {
        const Transform& map = paint.transform;
        // Upright, unmirrored pictures go out whole, as does everything on a hardware renderer.
        const bool isTiled = isSoftware && (!isUpright(map) || map.a < 0 || map.d < 0);
        const auto tilesFor = [isTiled](double pixels) { return isTiled ? std::ceil(pixels / largestTurnedTile) : 1; };
        // The hypotenuses are the lengths in pixels of one point across and one down. A box 200
        // points wide at twice the size covers 400 pixels and is cut into 3 tiles.
        const Vec2 tiles(tilesFor(box.width() * std::hypot(map.a, map.b)),
                         tilesFor(box.height() * std::hypot(map.c, map.d)));
        for (int row = 0; row < tiles.y; ++row) {
            for (int column = 0; column < tiles.x; ++column) {
                // A tile's right edge and its neighbour's left edge come from the same fraction,
                // so no gap opens between them.
                const Box share{column / tiles.x, row / tiles.y, (column + 1) / tiles.x, (row + 1) / tiles.y};
                addQuad(&picture, shareOf(source, share), shareOf(box, share), paint, paint.color, snaps);
            }
        }
    }

    void addWords(const TextRun& run, Vec2 corner, double size, double outlineWidth, Color color, const Paint& paint) {
        // A text that is being scaled is rendered at a few sizes only, not at one for each frame.
        const double zoom = std::hypot(paint.transform.c, paint.transform.d) / pixelsPerPoint;
        // Rounds the zoom up to a half step, but lets text grow by about 15% before taking the
        // next: 1.1 still renders at 1, while 1.3 renders at 1.5. The smallest step is a half.
        const double density = pixelsPerPoint * std::max(1.0, std::ceil(zoom * 2 - 0.3)) / 2;
        const int pixelSize = std::clamp(static_cast<int>(std::lround(size * density)), 1, largestTextPixels);
        // A thin outline keeps at least one pixel and does not round away to nothing.
        const int outlinePixels =
            outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * density))) : 0;
        const TextureCache::Entry& words = textures->words(run, pixelSize, outlinePixels);

        // Shown pixel for pixel, unless that would make it visibly wider or narrower than it was measured.
        const double exact = size / pixelSize;
        // At density 1, size 10.3 is rendered at 10 pixels; that is 3% off, so it is shown
        // unscaled. Size 2.4 is rendered at 2, which is 20% off, so it is stretched to its
        // measured size.
        const double pixel = std::abs(exact * density - 1) < 0.04 ? 1 / density : exact;
        const Vec2 extent = words.pixels * pixel;
        // Half of any difference between the rendered and the measured width goes to each side,
        // and the baseline lands on the run's origin.
        const Vec2 start = corner + run.origin + Vec2((run.width - extent.x) / 2, -words.baseline * pixel);
        addQuad(&words, {0, 0, 1, 1}, Box::around(start + extent * 0.5, extent), paint, shaded(color, paint), true);
    }
};

Canvas::Canvas(Window* window, Vec2 contentSize, std::vector<ImageVariant> variants, Resources& resources, Fonts& fonts)
    : state_(new State{.contentSize = contentSize}) {
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    if (window) {
        state_->renderer = &window->renderer();
    } else {
        // Twice the content size, so beginFrame() finds a scale of 2 and save() has pixels to
        // average.
        state_->surface = makeSurface(contentSize * supersampling);
        state_->surfaceRenderer.reset(
            sdl::require(SDL_CreateSoftwareRenderer(state_->surface.get()), "make a renderer"));
        state_->renderer = state_->surfaceRenderer.get();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state_->renderer, &info);
    // A window may have a software renderer too, so the renderer is asked; the lack of a window
    // would not tell.
    state_->isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    state_->textures.emplace(*state_->renderer, state_->isSoftware, std::move(variants), resources, fonts);
    // Sets the scale and clip, so that preload() can come before the first frame.
    state_->beginFrame();
}

// Defined here because State is an incomplete type in the header, and unique_ptr needs the whole
// of it to delete it.
Canvas::~Canvas() = default;

void Canvas::render(Node& root) {
    layOut(root);
    submit();
}

void Canvas::layOut(Node& root) {
    // beginFrame() runs while the argument is being built, so the lists are empty before the first
    // node draws.
    root.draw(*this, {.transform = Transform::of({}, 0, state_->beginFrame())});
    state_->textures->finishLoading();
}

void Canvas::submit() {
    SDL_Renderer* const renderer = state_->renderer;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const State::Batch& batch : state_->batches) {
        const SDL_Rect clip{static_cast<int>(batch.clip.left), static_cast<int>(batch.clip.top),
                            static_cast<int>(batch.clip.width()), static_cast<int>(batch.clip.height())};
        SDL_RenderSetClipRect(renderer, &clip);
        const SDL_BlendMode blending = batch.isAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // Read only now, as the entry may have had no texture yet when the batch was made.
        SDL_Texture* const texture = batch.picture ? batch.picture->texture.get() : nullptr;
        if (texture) {
            // SDL_RenderGeometry takes the blending from the texture if there is one, and from the
            // renderer if not.
            SDL_SetTextureBlendMode(texture, blending);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blending);
        }
        SDL_RenderGeometry(renderer, texture, state_->vertices.data() + batch.firstVertex, batch.vertexCount,
                           state_->indices.data() + batch.firstIndex, batch.indexCount);
    }
    // SDL may queue its drawing. Without the flush, save() could read a surface that lacks the
    // last frame.
    SDL_RenderFlush(renderer);
}

void Canvas::save(const std::filesystem::path& file) {
    if (!state_->surface) {
        throw std::logic_error("Only a canvas in memory can be saved");
    }
    const sdl::Surface picture = makeSurface(state_->contentSize);
    // The stretch needs two 32-bit surfaces of one format, which makeSurface() provides.
    if (SDL_SoftStretchLinear(state_->surface.get(), nullptr, picture.get(), nullptr) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw FileError(file, SDL_GetError());
    }
}

void Canvas::preload(const Texture& texture) {
    state_->textures->picture(texture);
    state_->textures->finishLoading();
}

void Canvas::drawFrame(const Frame& frame, const Box& box, const Paint& paint, FrameStyle style) {
    const Vec2 corner = Vec2(box.left, box.top) + frame.offset;
    // Only the box's top left corner counts; the size is that of the trimmed source. A source of
    // 100 by 50 with offset 5, 3 in a box at 10, 20 covers 15, 23 to 115, 73.
    const Box target{corner.x, corner.y, corner.x + frame.source.width(), corner.y + frame.source.height()};
    if (!frame.texture || frame.source.isEmpty() || !state_->isSeen(target, paint.transform)) {
        return;
    }
    const TextureCache::Entry& picture =
        state_->textures->picture(*frame.texture, paint.desaturation, style.invertsAlpha);
    const Vec2 size = frame.texture->size;
    const double bias = state_->isSoftware ? texelBias : 0;
    // The far edges move by twice the bias, so the source widens a little as it shifts. The cap
    // keeps it from reading past the texture's end.
    const Box source{(frame.source.left + bias) / size.x, (frame.source.top + bias) / size.y,
                     std::min(1.0, (frame.source.right + 2 * bias) / size.x),
                     std::min(1.0, (frame.source.bottom + 2 * bias) / size.y)};
    state_->addPicture(picture, source, target, paint, style.snapsToPixels);
}

void Canvas::drawText(const TextLayout& layout, const TextStyle& style, Vec2 corner, const Paint& paint) {
    const auto drawRuns = [&](double outlineWidth, Color color) {
        for (const TextRun& run : layout.runs) {
            const Vec2 middle = corner + run.origin + Vec2(run.width / 2, 0);
            // A roomy guess that leaves space for outlines and tall letters: at size 20, a run 100
            // wide is tested as 120 by 60, centred on its baseline.
            if (state_->isSeen(Box::around(middle, {run.width + layout.size, layout.size * 3}), paint.transform)) {
                state_->addWords(run, corner, layout.size, outlineWidth, color, paint);
            }
        }
    };
    // All the outlines go first, so that none covers the letters of a neighbouring run.
    if (style.outlineWidth > 0) {
        // The width follows the laid-out size: an outline of 4 in a style of size 40 becomes 2
        // when the text is laid out at 20.
        drawRuns(style.outlineWidth * layout.size / style.size, style.outlineColor * Color::white(style.color.a));
    }
    drawRuns(0, style.color);
}

void Canvas::fillBox(const Box& box, Color color, const Paint& paint) {
    if (color.a > 0 && !box.isEmpty() && state_->isSeen(box, paint.transform)) {
        state_->addQuad(nullptr, {}, box, paint, shaded(color, paint), true);
    }
}

// The corners must go round in order. They are not snapped, so slanted edges keep their angle.
void Canvas::fillConvex(std::span<const Vec2> corners, Color color, const Paint& paint) {
    const SDL_Color vertexColor = toSdl(shaded(color, paint));
    std::vector<SDL_Vertex> vertices;
    for (const Vec2 corner : corners) {
        vertices.push_back({toSdl(paint.transform.apply(corner)), vertexColor, {}});
    }
    state_->addFan(nullptr, paint.isAdditive, vertices);
}

// Snaps its edges just as filled boxes do, so a clip and a box with the same sides end on the same
// pixel. It can only shrink the clip, so nested calls must be restored in reverse order. When
// nothing is left, addFan() drops whatever is drawn.
Box Canvas::narrowClip(const Box& pixels) {
    const Vec2 first = snapped({pixels.left, pixels.top});
    const Vec2 last = snapped({pixels.right, pixels.bottom});
    Box narrowed = state_->clip.intersected({first.x, first.y, last.x, last.y});
    return std::exchange(state_->clip, narrowed.isEmpty() ? Box() : narrowed);
}

void Canvas::restoreClip(const Box& pixels) {
    state_->clip = pixels;
}

} // namespace torvane
