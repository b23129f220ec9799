#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

/// One reward of the lucky draw or the sign-in calendar. The first field that is not 0, in this order, is what it is.
struct RewardItem : Record {
    int coins = 0;
    int diamond = 0;
    int pvpCoins = 0;
    int actions = 0;
    int sweepCount = 0;
    /// With `herotype` and `equiomentQuality`: a piece of equipment or, with a `soulCount`, its soul gems.
    int equipmentType = 0;
    /// Alone: that hero's soul gems.
    int herotype = 0;
    int soldierType = 0;
    int equiomentQuality = 0;
    int soulCount = 0;

    void fields(Fields& field);
};

/// One day of the sign-in calendar.
struct SignDay : RewardItem {
    /// The VIP level from which the reward is doubled; 0 when it never is.
    int vip = 0;

    void fields(Fields& field);
};

/// From the first of the month.
using SignMonth = std::vector<SignDay>;

} // namespace torvane::protocol
