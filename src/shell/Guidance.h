#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace torvane {

namespace ui {
class Context;
}

/// A circle that closes in again and again, and a hand that taps it: "touch here". The circle is named "mainPoint".
Group& addPointer(ui::Context& context, Group& parent, Vec2 position, double handCycleMs);

/// A pointer with its text, if there is one, on a board above it to the right or to the left. The first touch on the
/// circle removes it and calls `onTouch`; unless that returns true, the touch goes on to the control beneath.
Group& showGuidance_RU(ui::Context& context, Group& parent, Vec2 position, const std::string& text,
                       std::function<bool()> onTouch);
Group& showGuidance_LU(ui::Context& context, Group& parent, Vec2 position, const std::string& text,
                       std::function<bool()> onTouch);

} // namespace torvane
