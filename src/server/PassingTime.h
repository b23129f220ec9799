#pragma once

#include "server/Context.h"
#include "server/Player.h"

namespace torvane::server {

/// Brings a player up to the present: action points, the mine, and whatever turns at midnight or with the month.
/// Nothing runs on a timer, so it makes no difference whether the server was running meanwhile.
void passTime(Player& player, const Context& context);

/// Gives the player a whole day's attempts and purchases.
void renewAllowances(Player& player, const Tables& tables);

/// Sets the fields that follow from the rest of the record, such as the menu's news flags.
void deriveFlags(Player& player, const Tables& tables);

/// The most coins that the player's mine holds.
int mineCapacity(const Player& player, const Tables& tables);

} // namespace torvane::server
