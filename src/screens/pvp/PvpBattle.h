#pragma once

#include "protocol/Pvp.h"
#include "shell/params/BattleParams.h"

/// What the loading screen is given for a battle against another player. The own side is the mirror's team of the mode.
namespace torvane {

struct ServerData;

BattleParams arenaBattle(const ServerData& mirror, const protocol::Opponent& opponent);
BattleParams expeditionBattle(const ServerData& mirror, const protocol::Opponent& opponent, int section);
BattleParams mineBattle(const ServerData& mirror, const protocol::Opponent& opponent);

/// The player's own arena defence as the enemy of a practice battle, each squad a wave.
EnemyPlayerData drillSetUp(const ServerData& mirror);

/// The hero that a team names, or else the first of the roster.
const protocol::HeroProgress& heroOf(const protocol::Progress& progress, const protocol::Team& team);

} // namespace torvane
