#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace torvane {

class Node;

/// The words on the screen that the tutorial's hand should leave readable, the control's own most of all.
struct Captions {
    std::vector<Box> own;
    std::vector<Box> others;
};

/// The shown, non-empty labels of `screen`, apart from what lies in `skipped`; those in `control` or drawn on it are
/// its own.
Captions captionsAround(const Node& control, const Node& screen, const Node& skipped);

/// What the hand covers when its fingertip is at a point, as it taps and as it lifts.
Box gloveAt(Vec2 fingertip);

/// Where the fingertip taps a control: at its centre, or else just below or beside one of its captions, wherever
/// the glove hides the fewest words while the fingertip stays on the control or its rim and half the glove on
/// the canvas of size `canvas`; of two such places, the nearer.
Vec2 placeFingertip(const Box& control, const Captions& captions, Vec2 canvas);

} // namespace torvane
