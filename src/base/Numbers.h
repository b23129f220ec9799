#pragma once

#include <cmath>

namespace torvane {

/// Products of decimal factors land a hair beside the exact value (61.49999999999999 for 61.5); this much is forgiven.
inline constexpr double roundingTolerance = 1e-7;

/// The nearest whole number, halves upwards.
inline double roundNearest(double value) {
    return std::floor(value + 0.5 + roundingTolerance);
}

} // namespace torvane
