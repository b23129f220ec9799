/*
 * Combines boxes edge by edge, and builds, applies and inverts affine maps. The maps that of()
 * builds carry the scale in their columns, so it acts before the turn.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace torvane {

Box Box::united(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Boxes that do not meet give crossed edges, such as left 5 and right 3, which isEmpty() reports.
Box Box::intersected(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Transform Transform::of(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) {
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    }
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Box Transform::apply(const Box& box) const {
    // Absolute values make the size cover all four mapped corners: a 10 by 4 box turned by 90
    // degrees measures 4 by 10, up to rounding.
    const Vec2 size(std::abs(a * box.width()) + std::abs(c * box.height()),
                    std::abs(b * box.width()) + std::abs(d * box.height()));
    return Box::around(apply(box.centre()), size);
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        return std::nullopt;
    }
    return Transform{d / determinant,
                     -b / determinant,
                     -c / determinant,
                     a / determinant,
                     (c * ty - d * tx) / determinant,
                     (b * tx - a * ty) / determinant};
}

} // namespace torvane
