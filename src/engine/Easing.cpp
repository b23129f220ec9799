/*
 * Maps a tween's progress to a curve. Both ends are answered before a curve is chosen, so formulas
 * that only come close to 0 or 1 cannot leave a tween short.
 */
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace torvane {

namespace {

/// A fall and three ever smaller hops, each a parabola that touches 1 at its ends.
double bounce(double progress) {
    // Runs to 2.75: one unit for the fall, then hops of 1, 0.5 and 0.25.
    const double time = progress * 2.75;
    const auto hop = [time](double middle, double halfWidth) {
        // The second piece, around 1.5, dips to 0.75 and is back at 1 when time is 1 or 2.
        return 1 - halfWidth * halfWidth + (time - middle) * (time - middle);
    };
    if (time < 1) {
        return hop(0, 1);
    }
    if (time < 2) {
        return hop(1.5, 0.5);
    }
    return time < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

} // namespace

double ease(Easing easing, double progress) {
    constexpr double quarterTurn = std::numbers::pi / 2;
    constexpr double overshoot = 1.7;
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    const double rest = 1 - progress;
    switch (easing) {
    case Easing::Linear:
        return progress;
    case Easing::Step:
        // Holds the start value until progress reaches 1, where the test above jumps to the end.
        return 0;
    case Easing::InQuad:
        return progress * progress;
    case Easing::OutQuad:
        return 1 - rest * rest;
    case Easing::InOutQuad:
        return progress < 0.5 ? 2 * progress * progress : 1 - 2 * rest * rest;
    case Easing::InSine:
        return 1 - std::cos(progress * quarterTurn);
    case Easing::OutSine:
        return std::sin(progress * quarterTurn);
    case Easing::InExpo:
        // Near 0 this gives about 0.001, not 0.
        return std::exp2(10 * (progress - 1));
    case Easing::OutExpo:
        return 1 - std::exp2(-10 * progress);
    case Easing::OutBack:
        // Passes 1 before settling: halfway it is already at 1.0875.
        return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
    case Easing::OutBounce:
        return bounce(progress);
    }
    return progress;
}

} // namespace torvane
