/*
 * Draws a frame under the node's scale and anchor, and lets a sprite choose its frame from the
 * engine's time at each paint.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace torvane {

Image::Image(Engine& engine, std::string_view file) : Image(engine, engine.resources().image(file)) {}

void Image::stretchTo(Vec2 size) {
    xScale = size.x / frame_.size.x;
    yScale = size.y / frame_.size.y;
}

void Image::fitInto(Vec2 size) {
    setScale(std::min(size.x / frame_.size.x, size.y / frame_.size.y));
}

void Image::paint(Canvas& canvas, const Paint& paint) {
    // Only the frame is cut, not the anchored box: a share of 0.25 of a 200 wide picture passes on
    // a part 50 wide.
    const Frame shown = shownShare < 1 ? frame_.part({0, 0, frame_.size.x * shownShare, frame_.size.y}) : frame_;
    canvas.drawFrame(shown, anchored(frame_.size), paint);
}

Sprite::Sprite(Engine& engine, std::vector<Frame> frames, double cycleMs)
    : Image(engine, frames.at(0)), frames_(std::move(frames)), cycleMs_(cycleMs), startMs_(engine.timeMs()) {}

void Sprite::paint(Canvas& canvas, const Paint& paint) {
    const double cycles = (engine().timeMs() - startMs_) / cycleMs_;
    // With 4 frames and a cycle of 1000 ms, 600 ms give 2.4, so frame 2; the remainder starts the
    // loop again.
    setFrame(frames_[static_cast<size_t>(cycles * static_cast<double>(frames_.size())) % frames_.size()]);
    Image::paint(canvas, paint);
}

} // namespace torvane
