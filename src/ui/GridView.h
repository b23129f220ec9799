#pragma once

#include <optional>
#include <string_view>

#include "engine/Atlas.h"
#include "engine/Node.h"

namespace torvane::ui {

/// A 9-slice panel: a picture stretched to any size around its origin, with its corners unscaled. A panel too small for
/// its corners shrinks them.
class GridView final : public Group {
public:
    /// Unless given, the corners leave only the middle 4 points of the picture's shorter side to stretch.
    GridView(Engine& engine, const Frame& source, Vec2 size, std::optional<double> corner = {});
    GridView(Engine& engine, std::string_view file, Vec2 size, std::optional<double> corner = {});

    void setSize(Vec2 size);

private:
    double corner_;
};

} // namespace torvane::ui
