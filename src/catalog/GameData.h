#pragma once

#include <algorithm>
#include <array>

/// The constants of the economy and the battlefield. A positive price is coins, a negative price is diamonds.
namespace torvane::catalog {

inline constexpr int diamondPrice = 1000; ///< Coins that one diamond is worth.
inline constexpr int itemToSoulgem = 5;   ///< Soul gems given for a piece that the player has already.
inline constexpr int costDiamond = 20;    ///< Diamonds for a shop refresh or an arena refill.

inline constexpr int costMapActions = 6;
inline constexpr int costEliteActions = 12;
inline constexpr int firstCostActions = 2; ///< The part of a level's cost that is taken as the battle starts.
inline constexpr int resultActions = costMapActions - firstCostActions;
inline constexpr int apInterval = 300; ///< Seconds per regained action point.
inline constexpr int defaultMaxAP = 100;

inline constexpr int eliteWaveLevel = 15; ///< Levels that an elite battle adds to spawned units and to previews.
inline constexpr int eliteUpLevel = 15;   ///< Levels that it adds to what stands on the battlefield.
inline constexpr double executePer = 0.4; ///< The share of its hit points at which an enemy can be executed.

inline constexpr std::array<int, 4> groundLine{558, 568, 578, 588};
inline constexpr int towerLine = 558;

inline constexpr int heroCount = 4;
inline constexpr int soldierCount = 15;

/// A VIP above level 2 may attack this many mines a day, and one more for each level above 2.
inline constexpr int vipV2m = 3;

/// The y of a ground line, counted from 1 as in a record's `lineRange`.
constexpr int groundLineY(int line) {
    return groundLine[std::clamp<int>(line, 1, groundLine.size()) - 1];
}

/// The diamonds that pay a price given in coins.
constexpr int coinsToDiamonds(int coins) {
    return (coins + diamondPrice - 1) / diamondPrice;
}

} // namespace torvane::catalog
