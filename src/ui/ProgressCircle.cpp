/*
 * Draws a sector with two half discs that turn behind fixed clip windows. set() stores the target
 * and either jumps or animates; both ways go through show(), which turns the halves, and end in
 * finish(), which compares the target with the flag.
 */
#include "ui/ProgressCircle.h"

#include <algorithm>

#include "engine/Engine.h"

namespace torvane::ui {

namespace {

constexpr double defaultChangeMs = 1000;
constexpr double fullTurn = 360;
constexpr double halfTurn = 180;

} // namespace

ProgressCircle::ProgressCircle(Engine& engine, const CirclePictures& pictures, double total, double count)
    : Group(engine),
      total_(std::max(0.0, total)),
      tick_(std::max(0.0, count)),
      shown_(tick_),
      firstHalf_(addHalf(pictures.bg1, pictures.fg1, 1)),
      secondHalf_(addHalf(pictures.bg2, pictures.fg2, -1)) {
    isVisible = total >= 0;
}

Image& ProgressCircle::addHalf(const std::optional<Frame>& background, const Frame& foreground, double side) {
    if (background) {
        add<Image>(*background);
    }
    // Each half shows only on its own side, so that a clear background need not cover what has turned away.
    Group& window = add();
    // For a picture 100 wide, the right window spans 0 to 50 and the left one -50 to 0. The clip
    // belongs to the group, so it stays put while the image inside turns.
    window.clip = Box::around({side * foreground.size.x / 4, 0}, {foreground.size.x / 2, foreground.size.y});
    return window.add<Image>(foreground);
}

void ProgressCircle::setFlag(double value) {
    if (value == 0 || value == total_) {
        flag_ = value;
    }
}

void ProgressCircle::set(double value, std::optional<double> ms) {
    change_.cancel();
    const double lastTick = std::exchange(tick_, std::clamp(value, 0.0, total_));
    if (tick_ == lastTick) {
        return;
    }
    // Without a time, onComplete may run before set() returns. A time of 0 or less is no jump but
    // takes the default.
    if (!ms) {
        show(tick_);
        finish();
        return;
    }
    change_ = engine().timers().animate(
        *this, *ms > 0 ? *ms : defaultChangeMs,
        [this, from = shown_](double progress) { show(std::lerp(from, tick_, progress)); }, Easing::Linear,
        [this] { finish(); });
}

void ProgressCircle::show(double value) {
    shown_ = value;
    const double angle = total_ > 0 ? value / total_ * fullTurn : 0;
    // At 90 degrees the right half is turned by -90, which leaves its first quarter in the window,
    // and the left half is hidden. At 270 the right half stands at 0 and the left at -90. At 360
    // both are at 0, as they were when added.
    firstHalf_.rotation = std::min(angle, halfTurn) - halfTurn;
    secondHalf_.rotation = std::max(angle, halfTurn) - fullTurn;
    secondHalf_.isVisible = angle > halfTurn;
}

void ProgressCircle::finish() {
    if (tick_ == flag_) {
        callIfSet(onComplete);
    }
}

} // namespace torvane::ui
