#pragma once

#include "protocol/Hero.h"
#include "protocol/Team.h"

/// The mirror's PvP teams, as the screens that show and edit them need them.
namespace torvane {

struct ServerData;

/// The shape of the arena's and the expedition's teams.
inline constexpr int squadCount = 3;
inline constexpr int squadSize = 4;

/// The hero of a team. One that names none of the player's heroes is given the first, in the mirror only.
const protocol::HeroProgress& settleHero(ServerData& mirror, protocol::TeamType type);

/// Puts the player's hero of this kind at the head of a team, in the mirror only.
void appointHero(ServerData& mirror, protocol::TeamType type, int heroType);

} // namespace torvane
