#pragma once

#include <functional>
#include <optional>

#include "engine/Image.h"
#include "engine/Scheduler.h"

namespace torvane::ui {

/// Half discs, each centred on the whole disc's centre: 1 is the right half, 2 the left. They may be translucent.
struct CirclePictures {
    Frame fg1;
    Frame fg2;
    std::optional<Frame> bg1;
    std::optional<Frame> bg2;
};

/// A sector that grows clockwise from twelve o'clock with its value: a cool-down. It is full until its first change.
class ProgressCircle final : public Group {
public:
    ProgressCircle(Engine& engine, const CirclePictures& pictures, double total, double count = 0);

    /// Called when a change ends on the flag.
    std::function<void()> onComplete;

    /// Only 0 and the total are taken.
    void setFlag(double value);

    double total() const { return total_; }

    /// The value that it shows or is moving to.
    double tick() const { return tick_; }

    /// The value that the pictures show at this moment.
    double shown() const { return shown_; }

    /// Sweeps to the value, or without a time jumps there. The battle's pause holds it. The value that it already has
    /// only stops it.
    void set(double value, std::optional<double> ms = {});

private:
    Image& addHalf(const std::optional<Frame>& background, const Frame& foreground, double side);
    void show(double value);
    void finish();

    double total_;
    double tick_;
    double shown_;
    double flag_ = 100;
    Image& firstHalf_;
    Image& secondHalf_;
    Timer change_;
};

} // namespace torvane::ui
