#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <type_traits>

namespace torvane {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A point or an offset in content points; y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
};

/// An upright rectangle.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    constexpr Box moved(Vec2 shift) const { return {left + shift.x, top + shift.y, right + shift.x, bottom + shift.y}; }
    /// About the origin, as a figure's box is when the figure is scaled.
    constexpr Box scaled(double factor) const { return {left * factor, top * factor, right * factor, bottom * factor}; }
    /// By `margin` on every side; a negative margin shrinks it.
    constexpr Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

    Box united(const Box& other) const;
    Box intersected(const Box& other) const;
    constexpr bool operator==(const Box&) const = default;
};

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright box around the mapped one.
    Box apply(const Box& box) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// None when the map flattens the plane.
    std::optional<Transform> inverse() const;
};

/// Components from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb, double alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    static constexpr Color black(double alpha = 1) { return {0, 0, 0, alpha}; }
    static constexpr Color white(double alpha = 1) { return {1, 1, 1, alpha}; }

    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace torvane
