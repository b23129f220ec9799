#pragma once

#include "catalog/LevelRecord.h"
#include "protocol/Progress.h"
#include "protocol/Team.h"

/// What a level's recommended power, `Str`, stands for. The levels are balanced against this; see docs/levels.md.
namespace torvane::catalog {

/// A player of this power, with every hero and soldier. Only the general record's castle levels are filled in.
protocol::Progress progressAtPower(int power);

/// A player who follows a level's advice.
struct RecommendedPlayer {
    protocol::Progress progress;
    int heroType = 1;
    std::vector<protocol::TeamSoldier> team; ///< In button order; empty where the hero fights alone.
};

/// `share` scales the power: 0.5 is a player who comes too early.
RecommendedPlayer recommendedPlayer(const LevelRecord& level, double share = 1);

} // namespace torvane::catalog
