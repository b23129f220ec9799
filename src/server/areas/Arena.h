#pragma once

#include "server/Router.h"

namespace torvane::server {

/// Three of the twelve players ranked just above the visitor. Sending back `preRank` gives the next three.
protocol::OpponentList arenaOpponents(Visit& visit);

/// Records a fight for both parties and saves the defender. A first fight enters the attacker at the foot of the
/// ladder, and a win over a better rank swaps the two. Returns the news, if the rise is worth any.
std::optional<protocol::Announcement> fightInArena(Player& attacker, protocol::Id defenderId, bool isWon, Realm& realm);

} // namespace torvane::server
