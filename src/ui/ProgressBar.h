#pragma once

#include <functional>
#include <string_view>

#include "engine/Image.h"
#include "engine/Scheduler.h"

namespace torvane::ui {

/// A bar, centred on its position, whose foreground shows from the left in proportion to its value. With an xScale of
/// -1 it fills from the right. A total of 0 leaves it empty, and a negative one hides it.
class ProgressBar final : public Group {
public:
    static constexpr double defaultChangeMs = 1000;

    ProgressBar(Engine& engine, const Frame& bg, const Frame& fg, double total, double count = 0);
    ProgressBar(Engine& engine, std::string_view bgFile, std::string_view fgFile, double total, double count = 0);

    /// Called when a change ends on `flag`.
    std::function<void()> onComplete;
    double flag = 100;

    double total() const { return total_; }

    /// The value that it shows or is moving to.
    double tick() const { return tick_; }

    /// Moves from wherever the fill stands. The battle's pause does not hold it.
    void set(double value, double ms = defaultChangeMs);

    Image& foreground() const { return foreground_; }

private:
    double share() const { return total_ > 0 ? tick_ / total_ : 0; }

    double total_;
    double tick_;
    Image& foreground_;
    Timer change_;
};

} // namespace torvane::ui
