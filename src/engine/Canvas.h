#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Atlas.h"
#include "engine/Geometry.h"

namespace torvane {

class Fonts;
class Node;
class Resources;
class Window;
struct ImageVariant;
struct TextLayout;
struct TextStyle;

/// What a node inherits from its parents for drawing.
struct Paint {
    Transform transform; ///< From the node's coordinates to pixels.
    Color color;
    double desaturation = 0;
    bool isAdditive = false;
};

struct FrameStyle {
    bool snapsToPixels = true; ///< Keeps an upright picture crisp, and the pieces of a panel seamless.
    bool invertsAlpha = false;
};

/// Collects a frame's triangles into batches, one for each run of a texture, and hands them to the renderer.
class Canvas {
public:
    /// Without a window it draws into memory.
    Canvas(Window* window, Vec2 contentSize, std::vector<ImageVariant> variants, Resources& resources, Fonts& fonts);
    ~Canvas();

    /// Draws a whole frame.
    void render(Node& root);

    /// All that render() does but hand the frame to the renderer: lays it out and loads what it shows.
    void layOut(Node& root);

    /// Sends the last laid-out frame's batches to the renderer: the share of render() that is not our own work.
    void submit();

    /// Saves the last frame of a canvas in memory, at the content size.
    void save(const std::filesystem::path& file);

    void preload(const Texture& texture);

    /// `box` is where the untrimmed frame goes.
    void drawFrame(const Frame& frame, const Box& box, const Paint& paint, FrameStyle style = {});
    void drawText(const TextLayout& layout, const TextStyle& style, Vec2 corner, const Paint& paint);
    void fillBox(const Box& box, Color color, const Paint& paint);
    void fillConvex(std::span<const Vec2> corners, Color color, const Paint& paint);

    /// Narrows drawing to a box of pixels and returns the box to restore afterwards.
    Box narrowClip(const Box& pixels);
    void restoreClip(const Box& pixels);

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace torvane
