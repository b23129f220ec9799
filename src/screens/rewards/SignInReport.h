#pragma once

#include "services/Analytics.h"

namespace torvane {

/// Reports what a daily claim is worth in diamonds, if anything.
inline void trackSignIn(Analytics& flurry, int coins, int diamonds, std::string_view reason) {
    constexpr double coinsPerDiamond = 100;
    if (const double worth = diamonds + coins / coinsPerDiamond; worth > 0) {
        flurry.trackReward(worth, reason);
    }
}

} // namespace torvane
