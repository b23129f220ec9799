#pragma once

#include <functional>
#include <vector>

namespace torvane {

namespace ui {
class Label;
}

enum class ClockSide { Friend, Foe };

/// Counts down on a label, as "01:05", over a bar that empties. It runs through the spans, in seconds, one after the
/// other, and calls `onEnd` as the last reaches zero. A pause holds it.
void startClock(ui::Label& time, ClockSide side, std::vector<int> spans, std::function<void()> onEnd = {});

} // namespace torvane
