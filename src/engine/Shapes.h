#pragma once

#include <vector>

#include "engine/Atlas.h"
#include "engine/Node.h"

namespace torvane {

/// A filled rectangle. One with a clear fill is a touch area.
class Rect : public Node {
public:
    Rect(Engine& engine, Vec2 size, Color fill = {}) : Node(engine), size(size), fill(fill) {}

    Vec2 size;
    Color fill;
    double cornerRadius = 0;

    std::optional<Box> localBounds() const override { return anchored(size); }

protected:
    void paint(Canvas& canvas, const Paint& paint) override;
};

/// A filled circle.
class Circle : public Rect {
public:
    Circle(Engine& engine, double radius, Color fill = {}) : Rect(engine, {2 * radius, 2 * radius}, fill) {
        cornerRadius = radius;
    }
};

/// A straight stroke from the node's position to `offset` from it.
class Line final : public Node {
public:
    Line(Engine& engine, Vec2 offset, double thickness, Color color)
        : Node(engine), offset_(offset), thickness_(thickness), color_(color) {}

    std::optional<Box> localBounds() const override;

private:
    void paint(Canvas& canvas, const Paint& paint) override;

    Vec2 offset_;
    double thickness_;
    Color color_;
};

/// A sheet of colour from which a brush can cut one hole. The hole still takes touches.
class Snapshot final : public Rect {
public:
    using Rect::Rect;

    /// The sheet becomes clear where the brush, an untrimmed picture centred on a point of the sheet's own coordinates,
    /// is opaque.
    void cutHole(const Frame& brush, Vec2 centre) {
        brush_ = brush;
        holeCentre_ = centre;
    }

private:
    void paint(Canvas& canvas, const Paint& paint) override;

    std::optional<Frame> brush_;
    Vec2 holeCentre_;
};

} // namespace torvane
