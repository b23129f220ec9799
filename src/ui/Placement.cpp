/*
 * Computes the places of items in centred rows and the slope between two points.
 */
#include "ui/Placement.h"

namespace torvane::ui {

Vec2 hypodispersionW(int index, int rowLength, Vec2 spacing, Vec2 origin) {
    const int row = index / rowLength;
    const int column = index % rowLength;
    // With rows of 3 and a spacing of (10, 20), item 4 is in row 1, column 1, at (0, 20) from the
    // origin.
    return origin + Vec2((column - (rowLength - 1) / 2.0) * spacing.x, row * spacing.y);
}

Vec2 hypodispersionWH(int index, int count, int rowLength, Vec2 spacing, Vec2 origin) {
    // Rounds up: 5 items in rows of 3 make 2 rows, so the first moves up by half a row.
    const int rows = (count + rowLength - 1) / rowLength;
    return hypodispersionW(index, rowLength, spacing, origin - Vec2(0, (rows - 1) / 2.0 * spacing.y));
}

double pointRotation(Vec2 a, Vec2 b) {
    // For points above one another the division gives an infinity, whose arc tangent is 90 or -90
    // degrees.
    return a == b ? 0 : toDegrees(std::atan((a.y - b.y) / (a.x - b.x)));
}

} // namespace torvane::ui
