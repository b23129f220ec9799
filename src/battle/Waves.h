#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "catalog/WaveScript.h"

namespace torvane::battle {

class Battle;
class Role;

/// Plays a level's wave script: the enemy's waves, the player's reinforcements and the waves that events set off. It
/// makes no units itself, but tells the scene when each is due.
class Waves {
public:
    using Spawn = std::function<void(const catalog::SpawnEntry&)>;

    explicit Waves(Battle& battle) : battle_(battle) {}

    /// Starts the script. Call it once, when the battlefield and the hero stand.
    void initMapMonster(catalog::WaveScript script, Spawn addEnemy, Spawn addSoldier);

    /// The seconds at which timed enemy waves come, in ascending order.
    std::vector<int> getDefendModeWaveTimeTable() const;

    /// Give the numbers by which triggers name bosses and enemy towers. The factories call them.
    void setBossSEID(Role& boss);
    void setTowerSEID(Role& tower);

    void reportHp(const Role& role);
    void reportDeath(const Role& role);

private:
    struct Run;

    void addWave(const catalog::WaveChain& chain, size_t index, bool isSoldier);
    void spawnDue(Run& run);
    void advance(Run& run);

    /// Fires the triggers of a kind that have not fired and whose condition holds.
    void setSpecialEvents(catalog::TriggerKind kind, const std::function<bool(const catalog::WaveTrigger&)>& isDue);

    Battle& battle_;
    catalog::WaveScript script_;
    std::vector<bool> hasFired_;
    Spawn addEnemy_;
    Spawn addSoldier_;
    int bosses_ = 0;
    int towers_ = 0;
    int towerDestory_ = 0;
    int monsterKill_ = 0;
    int bossKill_ = 0;
};

} // namespace torvane::battle
