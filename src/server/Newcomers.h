#pragma once

#include "server/Realm.h"

namespace torvane::server {

/// What is added to a player's id to make the number shown on the profile, which is also the invite code.
inline constexpr int shownIdOffset = 100'000;

/// A player before the prologue, named after the account if that name is fit and free.
Player newPlayer(protocol::Id id, const std::string& accountName, const Realm& realm);

/// Gives a new player the level, heroes, soldiers, equipment, castle and teams of one who has played up to `level`,
/// with units at `strength` times that level. For computer players and sample accounts.
void growUp(Player& player, int level, double strength, const Realm& realm);

/// Fills an empty arena with the computer players, so that a lone player has opponents.
void ensureRivals(Realm& realm);

} // namespace torvane::server
