#pragma once

#include <array>
#include <string_view>

#include "protocol/Draw.h"

namespace torvane {

/// What one of the lucky draw's four buttons sells.
struct DrawKind {
    std::string_view button;
    bool isDiamond = false;
    int price = 0;
    /// Of a paid draw; that of a free one ends in "_free".
    std::string_view event;

    /// The price as Payments takes it.
    int payment() const { return isDiamond ? -price : price; }
};

/// In the order of DrawType. Ten draws cost as much as nine.
inline constexpr std::array<DrawKind, 4> drawKinds{{
    {"left.btn_left", false, 10'000, "Btn_ChestCoinOnce"},
    {"left.btn_right", false, 90'000, "Btn_ChestCoinTen"},
    {"right.btn_left", true, 100, "Btn_ChestDiamondOnce"},
    {"right.btn_right", true, 900, "Btn_ChestDiamondTen"},
}};

constexpr const DrawKind& kindOf(protocol::DrawType type) {
    return drawKinds.at(static_cast<size_t>(type) - 1);
}

/// SceneLuckdraw_overlay.
struct DrawResult {
    protocol::DrawType type = protocol::DrawType::CoinOnce;
    std::vector<protocol::RewardItem> items;
    /// One more draw may be offered for watching a video.
    bool showvideo = false;
};

} // namespace torvane
