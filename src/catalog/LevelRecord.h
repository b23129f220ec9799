#pragma once

#include "catalog/Drops.h"
#include "catalog/HeroCatalog.h"
#include "catalog/Mission.h"

namespace torvane::catalog {

enum class GameMode {
    NormolMode,
    TrialMode,
    DestroyTowerMode,
    HeroMode,
    SoldierLimitMode,
    DefendMode,
    BossChanllengeMode,
    Pvp, ///< The defence drill.
    PvpArena,
    PvpExpedition,
    PvpMine,
};

constexpr bool isPvp(GameMode mode) {
    return mode >= GameMode::Pvp;
}

/// The units whose skeletons are read ahead of a battle, by record name.
struct Preload {
    std::vector<std::string> hero;
    std::vector<std::string> soldier;
    std::vector<std::string> boss;
    std::vector<std::string> monster;
};

/// An enemy in a level's preview.
struct PreviewUnit {
    std::string name;
    int lv = 1;
    bool operator==(const PreviewUnit&) const = default;
};

inline constexpr int maxPreviewUnits = 6;

/// What a level asks and gives. Its battlefield and waves are looked up beside it.
struct LevelRecord {
    MapId map;
    GameMode mode = GameMode::NormolMode;
    Preload preload;
    DropTable drops;
    std::vector<std::string> soldierConfig{"soldier8", "soldier13", "soldier11", "soldier12", "soldier1"}; ///< Advice.
    std::vector<std::string> heroLimit{"hero1", "hero2", "hero3", "hero4"};
    std::optional<std::vector<std::string>> soldierLimit; ///< A team that the player cannot change.
    int str = 999;                                        ///< The recommended power.
    std::vector<Mission> mission;                         ///< The main one first.
    std::vector<PreviewUnit> newMonsters;
    std::optional<HeroRecord> hero; ///< Fights in place of the player's.

    /// The first mission of a kind, such as the one that holds the battle's clock.
    const Mission* findMission(MissionKind kind) const;
};

} // namespace torvane::catalog
