#pragma once

#include "server/Router.h"

namespace torvane::server {

/// The guard of the requested section of today's expedition.
protocol::Opponent expeditionOpponent(Visit& visit);

/// Opens the next section. Returns the news of a finished expedition.
std::optional<protocol::Announcement> winSection(int section, Visit& visit);

} // namespace torvane::server
