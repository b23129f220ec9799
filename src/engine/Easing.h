#pragma once

namespace torvane {

enum class Easing { Linear, Step, InQuad, OutQuad, InOutQuad, InSine, OutSine, InExpo, OutExpo, OutBack, OutBounce };

/// Bends a progress from 0 to 1. Both ends stay exactly where they are.
double ease(Easing easing, double progress);

} // namespace torvane
