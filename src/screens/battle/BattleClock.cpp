/*
 * Runs a countdown on a label and a bar, driven by a timer that ticks once a second for the sum of
 * the spans.
 */
#include "screens/battle/BattleClock.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/Engine.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"

namespace torvane {

namespace {

constexpr int secondsPerMinute = 60;
constexpr double secondMs = 1000;

} // namespace

void startClock(ui::Label& time, ClockSide side, std::vector<int> spans, std::function<void()> onEnd) {
    // A span of zero would divide by zero in `show` and let the count fall below zero.
    std::erase(spans, 0);
    const bool isFoe = side == ClockSide::Foe;
    auto& bar = time.parent()->addAt<ui::ProgressBar>(time.position() - Vec2(0, 1), "images/mask/timeBg.png",
                                                      isFoe ? "images/mask/red.png" : "images/mask/blue.png", 1.0,
                                                      spans.empty() ? 0.0 : 1.0);
    bar.xScale = isFoe ? -1 : 1;
    time.toFront();
    // With nothing to count, the bar stays empty, the label keeps its text and `onEnd` is not
    // called.
    if (spans.empty()) {
        return;
    }
    const auto show = [&time, &bar](int left, int span) {
        time.setText(fmt::format("{:02}:{:02}", left / secondsPerMinute, left % secondsPerMinute));
        bar.set(static_cast<double>(left) / span, 1);
    };
    show(spans.front(), spans.front());
    const auto tick = [show, spans, index = size_t{0}, left = spans.front()]() mutable {
        // Spans of 2 and 3 seconds show 2, then 1, 0, 2, 1, 0. The second span starts one below
        // its full length, so five ticks, the sum, end exactly at zero and the index stays in
        // range.
        if (left == 0) {
            left = spans.at(++index);
        }
        show(--left, spans[index]);
    };
    time.engine().timers().every(time, secondMs, tick, std::reduce(spans.begin(), spans.end()), std::move(onEnd));
}

} // namespace torvane
