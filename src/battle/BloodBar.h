#pragma once

#include <string_view>

#include "engine/Node.h"

namespace torvane::ui {
class ProgressBar;
}

namespace torvane::battle {

/// The pictures of a health bar, by their names in images/mask.
struct BarStyle {
    std::string_view background;
    std::string_view fill;
};

/// A role's health bar, full and hidden to begin with.
class BloodBar final : public Group {
public:
    BloodBar(Engine& engine, BarStyle style, double total);

    void set(double hp);

    /// From now on, while it is shown, it comes down from where it was placed as far as it must to keep its top at
    /// `top` or lower on the screen, and in from either side to stay on the screen while its place is on it.
    void keepBelow(double top);

private:
    void settle();

    ui::ProgressBar& bar_;
    Vec2 placed_;
    double top_ = 0;
};

} // namespace torvane::battle
