#pragma once

#include "protocol/Progress.h"
#include "protocol/Reward.h"

namespace torvane::protocol {

enum class DrawType { CoinOnce = 1, CoinTen = 2, DiamondOnce = 3, DiamondTen = 4 };

/// The free draws of the lucky draw.
struct DrawState : Record {
    /// When each chest was last drawn for free, in milliseconds since 1970; 0 when never.
    int64_t coinTime = 0;
    int64_t diamondTime = 0;
    /// The free coin draws left today.
    int coinCount = 0;

    void fields(Fields& field);
};

struct DrawReply : ProgressUpdate {
    /// One item or ten.
    std::vector<RewardItem> data;
    std::optional<DrawState> award;

    void fields(Fields& field);
};

} // namespace torvane::protocol
