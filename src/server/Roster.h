#pragma once

#include "server/Player.h"

namespace torvane::server {

/// Far more than anyone gathers, and far from overflowing.
inline constexpr int mostSoulGems = 1'000'000;

/// The longest row of soldiers that any team has.
inline constexpr size_t mineTeamSize = 8;

/// The client works out upgrades and drops itself and sends the records as they now stand. These take over their
/// values, refuse any that is out of range, and leave the request flags behind.
void storeHeroes(Player& player, const protocol::HeroList& heroes);
void storeSoldiers(Player& player, const protocol::SoldierTable& soldiers);
void storeEquipment(Player& player, const protocol::EquipmentList& slots);

/// All three, for an upload that carries only those that changed.
void storeChanged(Player& player, const std::optional<protocol::HeroList>& heroes,
                  const std::optional<protocol::SoldierTable>& soldiers,
                  const std::optional<protocol::EquipmentList>& slots);

/// Takes over the heroes and soldiers of a team; the food limits are left to the client.
void storeTeam(Player& player, protocol::TeamType type, const protocol::Team& team);

/// Opens the skills that no screen opens: the first with the hero, the fourth at the second soul level.
void openSkills(protocol::HeroProgress& hero);

} // namespace torvane::server
