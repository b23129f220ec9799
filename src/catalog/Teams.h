#pragma once

#include <span>

#include "catalog/HeroCatalog.h"
#include "protocol/Progress.h"
#include "protocol/Team.h"

/// The power and the food cost of stored teams, and the unit ids that they fight under.
namespace torvane::catalog {

struct Catalog;

using TeamSoldiers = std::span<const protocol::TeamSoldier>;

/// The soldiers' ratings, each at the player's own level and soul level.
int getTeamPrompt(const Catalog& catalog, const protocol::Progress& progress, TeamSoldiers team);

/// The same at the levels stored in the team, as for an opponent's.
int getServerTeamPrompt(const Catalog& catalog, const protocol::Progress& progress, TeamSoldiers team);

/// The rating of the player's hero as owned and equipped.
int getHeroPrompt(const Catalog& catalog, const protocol::Progress& progress, int heroType);

int getFood(const Catalog& catalog, int soldierType);
int getTeamFood(const Catalog& catalog, TeamSoldiers team);

/// An opponent's soldiers as enemies: "monsterS3_level12_soul2".
std::vector<std::string> getEnemy(TeamSoldiers team);

/// The player's own: "soldier3_level12".
std::vector<std::string> getPlayer(TeamSoldiers team);

/// An opponent's hero with those of the pieces that it wears, for `getPVPEnemyHeroInfo`.
HeroPreset getHero(const protocol::HeroProgress& hero, std::span<const protocol::EquipmentPiece> items);

} // namespace torvane::catalog
