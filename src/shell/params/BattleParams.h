#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/CastleLevels.h"
#include "catalog/HeroCatalog.h"
#include "catalog/MapId.h"
#include "catalog/WaveScript.h"

namespace torvane {

/// Squads in the order in which they march, each a list of unit ids.
using Squads = std::vector<std::vector<std::string>>;

/// The player's side of a PvP battle.
struct PlayerData {
    std::string hero; ///< "hero2"; empty in a mine.
    Squads soldiers;
};

/// Who is attacked.
struct Against {
    std::string name;
    int64_t playerId = 0;
    /// What a won mine battle takes.
    int coins = 0;
    int diamond = 0;
};

/// The other side of a PvP battle or of the defence drill.
struct EnemyPlayerData {
    std::optional<catalog::HeroPreset> hero; ///< None in a mine.
    Squads soldiers;
    Against against;
    int section = 0; ///< The point of the expedition map.
    catalog::CastleLevels baseData;
    std::vector<catalog::SpawnList> waves; ///< Only the drill sends waves, and no squads.
};

struct SoldierPair {
    std::string name; ///< "soldier3"
    int level = 1;
};

/// SceneStory, SceneLoading and every battle scene. The map tells the PvP modes apart: `catalog::arenaMap`,
/// `expeditionMap`, `mineMap` and `drillMap`.
struct BattleParams {
    catalog::MapId map;
    bool isElite = false;
    /// A name alone is the player's own hero of that kind.
    catalog::HeroPreset hero{"hero1"};
    /// In the order of their buttons.
    std::vector<SoldierPair> soldiers;

    std::optional<PlayerData> playerData;
    std::optional<EnemyPlayerData> enemyPlayerData;

    /// The battle scene, when the loading screen is not to choose it.
    std::string sceneName;
    /// The battlefield and waves that stand in for those of `map`; the loading screen sets it.
    std::optional<catalog::MapId> changeMap;
};

/// ScenePrepare.
struct PrepareParams {
    catalog::MapId map;
    bool isElite = false;
};

/// SceneMissionResultOverlay. (SceneStoryOverlay takes a `catalog::Dialogue`.)
struct MissionCheckParams {
    catalog::MapId map;
    bool isElite = false;
    /// For each mission of the level's record, whether it was completed or kept.
    std::vector<bool> achieved;
};

/// SceneResult.
struct ResultParams {
    bool won = false;
    int stars = 0;
    bool isElite = false;
    std::optional<EnemyPlayerData> enemyPlayerData;
    /// Left out, the scene wrapper puts the map of the last battle here.
    std::optional<catalog::MapId> mapID;
};

/// SceneResult_unlockSoldier.
struct UnlockSoldierParams {
    int type = 1;
};

} // namespace torvane
