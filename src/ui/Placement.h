#pragma once

#include "engine/Geometry.h"

namespace torvane::ui {

/// Screens are laid out on a canvas of this size, centred in the content area.
inline constexpr Vec2 canvasSize{960, 640};

/// Where the canvas's top-left corner lies in the content area.
constexpr Vec2 canvasOrigin(Vec2 contentSize) {
    return (contentSize - canvasSize) * 0.5;
}

/// The place of item `index` (from 0) in rows that start at the origin's height and are centred on it sideways. A last
/// row that is not full fills from the left.
Vec2 hypodispersionW(int index, int rowLength, Vec2 spacing, Vec2 origin = {});

/// The same, with the block of rows for `count` items centred on the origin both ways.
Vec2 hypodispersionWH(int index, int count, int rowLength, Vec2 spacing, Vec2 origin = {});

/// The slope of the line through two points, from -90 to 90 degrees; 0 when they coincide.
double pointRotation(Vec2 a, Vec2 b);

} // namespace torvane::ui
