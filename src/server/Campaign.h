#pragma once

#include "server/Player.h"

namespace torvane::server {

/// The two values of a section's `openBox`.
inline constexpr int chestShut = 1;
inline constexpr int chestOpen = 2;

inline constexpr int mostStars = 3;

/// A section that has been reached and not won.
protocol::Section newSection();

/// Gives a new player the prologue's record.
void beginCampaign(Player& player);

/// Opens chapter 1, unless it is open.
void finishPrologue(Player& player);

/// Keeps the best stars of a level that has been reached, and opens what follows it: the next level or, after a
/// chapter's last, the next chapter and this one's elite mode.
void winLevel(Player& player, catalog::MapId level, bool isElite, int stars);

} // namespace torvane::server
