/*
 * Paints filled shapes from the canvas's boxes and convex polygons. Round corners and strokes are
 * worked out as outlines in the node's own coordinates on each paint, and a sheet with a hole is
 * pieced together from strips and an inverted picture.
 */
#include "engine/Shapes.h"

#include <algorithm>
#include <array>

#include "engine/Canvas.h"

namespace torvane {

void Rect::paint(Canvas& canvas, const Paint& paint) {
    const Box box = anchored(size);
    // No corner may pass the middle of a side: a radius of 30 on a 100 by 40 box becomes 20.
    const double radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    if (radius <= 0 || fill.a <= 0) {
        return canvas.fillBox(box, fill, paint);
    }
    constexpr int segmentsPerCorner = 10;
    const std::array<Vec2, 4> centres{{{box.right - radius, box.bottom - radius},
                                       {box.left + radius, box.bottom - radius},
                                       {box.left + radius, box.top + radius},
                                       {box.right - radius, box.top + radius}}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each quarter turn are included, so the straight sides run between corners.
        // The centres must keep the order of the turns for the outline to go round once.
        for (int segment = 0; segment <= segmentsPerCorner; ++segment) {
            const double angle = toRadians(90.0 * corner + 90.0 * segment / segmentsPerCorner);
            outline.push_back(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    canvas.fillConvex(outline, fill, paint);
}

std::optional<Box> Line::localBounds() const {
    return Box::around(offset_ * 0.5, {std::abs(offset_.x) + thickness_, std::abs(offset_.y) + thickness_});
}

void Line::paint(Canvas& canvas, const Paint& paint) {
    if (const double length = offset_.length(); length > 0) {
        // Half the thickness, at right angles to the stroke: for (30, 40) and a thickness of 10 it
        // is (-4, 3), of length 5. A stroke without length has no direction and is not drawn.
        const Vec2 side = Vec2(-offset_.y, offset_.x) * (thickness_ / 2 / length);
        canvas.fillConvex(std::array{side, offset_ + side, offset_ - side, side * -1}, color_, paint);
    }
}

void Snapshot::paint(Canvas& canvas, const Paint& paint) {
    if (!brush_) {
        return Rect::paint(canvas, paint);
    }
    const Box sheet = anchored(size);
    const Box hole = Box::around(holeCentre_, brush_->size);
    // The strips do not overlap, or a translucent fill would show twice. Cutting them to the sheet
    // matters when the hole hangs over an edge.
    for (const Box& side :
         {Box{sheet.left, sheet.top, sheet.right, hole.top}, Box{sheet.left, hole.bottom, sheet.right, sheet.bottom},
          Box{sheet.left, hole.top, hole.left, hole.bottom}, Box{hole.right, hole.top, sheet.right, hole.bottom}}) {
        canvas.fillBox(side.intersected(sheet), fill, paint);
    }
    Paint rim = paint;
    rim.color = paint.color * fill;
    canvas.drawFrame(*brush_, hole, rim, {.invertsAlpha = true});
}

} // namespace torvane
