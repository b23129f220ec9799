#pragma once

namespace torvane {

/// treasureShop.
struct TreasureShopParams {
    /// The task board enters the shop as a scene, whose close button goes back to the board.
    bool mission = false;
};

} // namespace torvane
