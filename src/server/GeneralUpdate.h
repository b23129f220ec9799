#pragma once

#include "server/Player.h"
#include "server/Realm.h"

namespace torvane::server {

inline constexpr size_t longestPlayerName = 18;
inline constexpr int headCount = 30;
inline constexpr int mostTeamSlots = 5;

/// Adds a change's amounts to the general record and sets its new values.
void applyChange(Player& player, protocol::GeneralChange change, Realm& realm);

/// Takes what counts from the `accountGeneral` of a hero, soldier or team record. A whole general record is an echo,
/// but for the one thing that the client reports nowhere else: the team slot bought by the one-key team.
void applyRider(Player& player, const std::optional<protocol::AccountGeneral>& rider, Realm& realm);

/// Adds action points or spends them, which a daily task counts.
void changeActions(Player& player, int change);

/// The frame of head 1 to `headCount`.
std::string headName(int number);

} // namespace torvane::server
