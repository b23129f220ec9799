#pragma once

#include "protocol/GameResult.h"
#include "server/Router.h"

namespace torvane::server {

/// Three guarded mines of players near the visitor's level, other than those in `preids`.
protocol::OpponentList mineOpponents(Visit& visit);

/// Moves the loot of a won raid, tells the owner by mail either way, and saves the owner. Returns the news of a win.
std::optional<protocol::Announcement> raidMine(const protocol::PvpResult& result, Visit& visit);

} // namespace torvane::server
