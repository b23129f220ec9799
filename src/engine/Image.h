#pragma once

#include <vector>

#include "engine/Atlas.h"
#include "engine/Node.h"

namespace torvane {

/// Shows one picture.
class Image : public Node {
public:
    Image(Engine& engine, const Frame& frame) : Node(engine), frame_(frame) {}
    Image(Engine& engine, const Atlas& atlas, std::string_view frameName) : Image(engine, atlas.frame(frameName)) {}

    /// A loose image file: "images/BGs/UIBG.png".
    Image(Engine& engine, std::string_view file);

    /// How much of the picture shows, from its left end: a bar's fill.
    double shownShare = 1;

    const Frame& frame() const { return frame_; }
    void setFrame(const Frame& frame) { frame_ = frame; }

    /// Sets the scales so that the picture measures this much.
    void stretchTo(Vec2 size);

    /// Scales evenly so that the picture just fits in this size.
    void fitInto(Vec2 size);

    std::optional<Box> localBounds() const override { return anchored(frame_.size); }

protected:
    void paint(Canvas& canvas, const Paint& paint) override;

private:
    Frame frame_;
};

/// Loops through a sequence of pictures from the moment it is made, also during a pause.
class Sprite final : public Image {
public:
    Sprite(Engine& engine, std::vector<Frame> frames, double cycleMs);

private:
    void paint(Canvas& canvas, const Paint& paint) override;

    std::vector<Frame> frames_;
    double cycleMs_;
    double startMs_;
};

} // namespace torvane
