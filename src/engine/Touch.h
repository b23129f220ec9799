#pragma once

#include "engine/Geometry.h"

namespace torvane {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One event of a finger or the left mouse button, in content coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start; ///< Where it began.
    int id = 0; ///< Tells fingers apart; the mouse is 0.

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A touch that ended close to where it began. It follows the touch's own Ended event.
struct Tap {
    Vec2 position;
};

} // namespace torvane
