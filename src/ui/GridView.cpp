/*
 * Cuts the source picture into nine cells and adds an image child for each; setSize lays the same
 * children out again for the new size. Both go through cellsOf, so child order and cell order must
 * keep matching.
 */
#include "ui/GridView.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace torvane::ui {

namespace {

constexpr size_t slices = 3;

/// The nine cells, row by row, of a box of this size with its corner at the origin.
std::array<Box, slices * slices> cellsOf(Vec2 size, double corner) {
    const std::array columns{0.0, corner, size.x - corner, size.x};
    const std::array rows{0.0, corner, size.y - corner, size.y};
    std::array<Box, slices * slices> cells;
    for (size_t index = 0; index < cells.size(); ++index) {
        const size_t column = index % slices;
        const size_t row = index / slices;
        cells[index] = {columns[column], rows[row], columns[column + 1], rows[row + 1]};
    }
    return cells;
}

} // namespace

// The default corner is rounded down to whole points: a shorter side of 41 gives 18. Tiny pictures
// still get 1.
GridView::GridView(Engine& engine, const Frame& source, Vec2 size, std::optional<double> corner)
    : Group(engine),
      corner_(corner.value_or(std::max(1.0, std::floor(std::min(source.size.x, source.size.y) / 2 - 2)))) {
    for (const Box& cell : cellsOf(source.size, corner_)) {
        add<Image>(source.part(cell));
    }
    setSize(size);
}

GridView::GridView(Engine& engine, std::string_view file, Vec2 size, std::optional<double> corner)
    : GridView(engine, engine.resources().image(file), size, corner) {}

void GridView::setSize(Vec2 size) {
    // Corners may take at most half of either side: at 20 by 100 a corner of 16 becomes 10, and
    // the middle column has no width left.
    const auto cells = cellsOf(size, std::min({corner_, size.x / 2, size.y / 2}));
    for (size_t index = 0; index < cells.size(); ++index) {
        auto& piece = dynamic_cast<Image&>(childAt(index));
        piece.stretchTo(cells[index].size());
        // Cells are measured from a corner of the panel; taking off half the size puts the origin
        // in its centre.
        piece.setPosition(cells[index].centre() - size * 0.5);
    }
}

} // namespace torvane::ui
