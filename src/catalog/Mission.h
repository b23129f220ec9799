#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torvane::catalog {

enum class MissionKind {
    DestroyEnemyBase,
    CompleteInTime,                  ///< `seconds`
    DefendInTime,                    ///< `seconds`
    TrainSoldiers,                   ///< `unit`, `count`
    ControlThelossOfCertainSoledier, ///< `unit`, `count`
    ControlThelossOfSolediers,       ///< `count`
    KillWithMagic,                   ///< `count`
    NoMagic,
    CompleteWithCertainHero, ///< `unit`
    ControlTowerHPRemain,    ///< `fraction`
    NoTowerDestroyed,
    ControlBaseHPRemain, ///< `fraction`
    HeroNotDefeated,
    ControlHeroHPRemain,  ///< `fraction`
    DestroyTowers,        ///< `count`
    DestroyTowersInTime,  ///< `count`, `seconds`
    DestroyTowersMission, ///< `seconds`
    KillEnemies,          ///< `count`
    KillThemAll,          ///< `count`
    KillBosses,           ///< `count`; a `unit` only names the boss in the text, and every boss counts.
};

/// One goal of a level, and one star. Each kind uses the parameters that are named beside it.
struct Mission {
    MissionKind kind = MissionKind::DestroyEnemyBase;
    std::string unit;
    int count = 0;
    int seconds = 0;
    double fraction = 0;
    int givenParameters = 0; ///< How many the record gives: a marker beyond them stays in the text as it is.
    bool isMainMission = false;
    int bonus = 0;
};

/// "destroyEnemyBase": the kind's name in data files, and the language key of its text.
std::string_view nameOf(MissionKind kind);
std::optional<MissionKind> missionKindNamed(std::string_view name);

/// A kept goal starts as met and gives its star unless it is broken; any other must be completed.
bool isKeptGoal(MissionKind kind);

class DataNode;

/// The kind, then its parameters: ["trainSoldiers", "soldier7", 3] or ["killBosses_monster28", 1].
Mission readMission(const DataNode& row);

/// Gives the text of a language key.
using Translate = std::function<std::string(const std::string& key)>;

/// The mission as the player reads it.
std::string missionText(const Mission& mission, const Translate& translate);

} // namespace torvane::catalog
