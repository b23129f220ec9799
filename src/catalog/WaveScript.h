#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/Dialogue.h"

namespace torvane::catalog {

/// One unit of a wave. It comes when the wave's seconds times its speed reach `distance`.
struct SpawnEntry {
    std::string unit;
    int distance = 0;
    std::optional<Dialogue> story; ///< Interrupts the battle as this enemy comes.
    std::string bubble;            ///< The language key of what this soldier says once it is in view.
};

/// In the catalogue, sorted by distance.
using SpawnList = std::vector<SpawnEntry>;

/// Spawn lists are played in ticks of this many milliseconds, and are finished one tick after their last spawn.
inline constexpr int spawnTick = 100;

/// Milliseconds from a wave's start to the tick at which an entry comes.
constexpr int spawnTime(int distance, int speed) {
    const int perTick = speed * spawnTick;
    const int ticks = (distance * 1000 + perTick - 1) / perTick;
    return (ticks < 1 ? 1 : ticks) * spawnTick;
}

/// A spawn list with its pace. Times are milliseconds from the wave's start.
struct Wave {
    std::string key; ///< The list's name, if it has one.
    SpawnList list;
    int speed = 200;
    int a = 10000; ///< From now on, the next enemy wave starts as soon as no enemy lives.
    int b = 30000; ///< Now it starts anyway.
    bool showPrompt = false;
    int interval = 6000; ///< The next soldier wave starts now.
};

/// Waves that follow one another. With `loop` the last repeats without end.
struct WaveChain {
    std::vector<Wave> waves;
    bool loop = false;
};

enum class TriggerKind {
    GameTime,     ///< `seconds` of battle have passed.
    MonsterKill,  ///< The `count`-th enemy dies.
    TowerDestroy, ///< The `count`-th enemy tower falls.
    TowerHp,      ///< Enemy tower `number` is hit and left with at most `share` of its hit points.
    BaseHp,       ///< The enemy castle is hit and left with at most `share`.
    BaseDestroy,
    BossHp,   ///< Boss `number` is hit and left with at most `share`.
    BossKill, ///< The `count`-th boss dies.
};

/// Waves that start when something happens, once.
struct WaveTrigger : WaveChain {
    std::string name; ///< "gameTime1"; no two of a script's `GameTime` triggers share one.
    TriggerKind kind = TriggerKind::GameTime;
    int seconds = 0;
    int count = 0;
    int number = 0; ///< Towers and bosses are numbered from 1 as they are created.
    double share = 0;
    bool isSoldier = false; ///< Its waves are on the player's side.
    bool showPrompt = false;
};

/// All the waves of a battle: the enemy's main chain, and what runs beside it.
struct WaveScript : WaveChain {
    WaveChain soldierTable;
    std::vector<WaveTrigger> specialEvent;
};

} // namespace torvane::catalog
