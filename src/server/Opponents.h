#pragma once

#include "server/Player.h"

namespace torvane::server {

inline constexpr size_t opponentsOffered = 3;

/// What others may see of a player, with the hero of the arena defence. The caller adds the team of its mode.
protocol::Opponent describeOpponent(const Player& player);

} // namespace torvane::server
