/*
 * Steps chains of waves along on the battle's timers and starts further chains when a trigger
 * comes due. For each wave addWave makes a Run, whose ticker releases the entries through the
 * scene's callbacks; advance then starts the next wave and stops the old run's timers. Triggers
 * depend on game time, on low health or on deaths, and each fires at most once. Runs and timer
 * callbacks refer into script_, so it must not be replaced or resized while they live.
 */
#include "battle/Waves.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/Role.h"

namespace torvane::battle {

using catalog::TriggerKind;
using catalog::WaveTrigger;

namespace {

constexpr double clearFieldPollMs = 100;

} // namespace

/// One wave under way. Its timers keep it alive.
struct Waves::Run {
    const catalog::WaveChain& chain;
    size_t index;
    bool isSoldier;
    int elapsedMs = 0;
    // Also the index of the next entry to release.
    size_t spawned = 0;
    Timer ticker;
    Timer poll;
    Timer deadline;

    const catalog::Wave& wave() const { return chain.waves[index]; }
};

void Waves::initMapMonster(catalog::WaveScript script, Spawn addEnemy, Spawn addSoldier) {
    script_ = std::move(script);
    hasFired_.assign(script_.specialEvent.size(), false);
    addEnemy_ = std::move(addEnemy);
    addSoldier_ = std::move(addSoldier);

    // The script is itself the chain of enemy waves, just as each trigger is a chain of its own.
    addWave(script_, 0, false);
    addWave(script_.soldierTable, 0, true);
    for (const WaveTrigger& timed : script_.specialEvent) {
        if (timed.kind == TriggerKind::GameTime) {
            // Timed triggers are matched by name, so those that share one fire together on the
            // earliest of their timers, and the later timers find them already fired.
            battle_.timers().after(battle_, timed.seconds * 1000, [this, &timed] {
                setSpecialEvents(TriggerKind::GameTime,
                                 [&](const WaveTrigger& trigger) { return trigger.name == timed.name; });
            });
        }
    }
}

std::vector<int> Waves::getDefendModeWaveTimeTable() const {
    std::vector<int> times;
    for (const WaveTrigger& trigger : script_.specialEvent) {
        if (trigger.kind == TriggerKind::GameTime && !trigger.isSoldier) {
            times.push_back(trigger.seconds);
        }
    }
    std::ranges::sort(times);
    return times;
}

// Bosses and towers are counted apart, each from 1 in the order of the calls, so a BossHp trigger
// with number 2 means the second boss numbered.
void Waves::setBossSEID(Role& boss) {
    boss.seid = ++bosses_;
}

void Waves::setTowerSEID(Role& tower) {
    tower.seid = ++towers_;
}

void Waves::reportHp(const Role& role) {
    if (role.isPlayerSide()) {
        return;
    }
    // At or below, so a hit that jumps past the share still counts: a trigger at 0.5 fires when
    // health drops from 0.6 to 0.2.
    const auto isLow = [&](const WaveTrigger& trigger) { return role.hpShare() <= trigger.share; };
    const auto isNamedAndLow = [&](const WaveTrigger& trigger) {
        return trigger.number == role.seid && isLow(trigger);
    };
    if (role.isBoss()) {
        setSpecialEvents(TriggerKind::BossHp, isNamedAndLow);
    } else if (role.isTower) {
        setSpecialEvents(TriggerKind::TowerHp, isNamedAndLow);
    } else if (role.isBase) {
        setSpecialEvents(TriggerKind::BaseHp, isLow);
    }
}

void Waves::reportDeath(const Role& role) {
    if (role.isPlayerSide()) {
        return;
    }
    const auto count = [this](TriggerKind kind, int& counter) {
        // The counter goes up once per death, when the capture is made, and not once per trigger
        // tested. The match is exact: a count of 3 fires on the third death.
        setSpecialEvents(kind, [reached = ++counter](const WaveTrigger& trigger) { return trigger.count == reached; });
    };
    if (role.isBoss()) {
        count(TriggerKind::BossKill, bossKill_);
    } else if (role.isTower) {
        count(TriggerKind::TowerDestroy, towerDestory_);
    } else if (role.isBase) {
        setSpecialEvents(TriggerKind::BaseDestroy, [](const WaveTrigger&) { return true; });
    } else {
        count(TriggerKind::MonsterKill, monsterKill_);
    }
}

void Waves::addWave(const catalog::WaveChain& chain, size_t index, bool isSoldier) {
    if (chain.waves.empty() || (index >= chain.waves.size() && !chain.loop)) {
        return;
    }
    // A looping chain repeats its last wave alone: with three waves, index 3 is clamped to 2, and
    // so is each one after it.
    const auto run = std::make_shared<Run>(
        Run{.chain = chain, .index = std::min(index, chain.waves.size() - 1), .isSoldier = isSoldier});
    const catalog::Wave& wave = run->wave();
    Scheduler& timers = battle_.timers();
    run->ticker = timers.every(battle_, catalog::spawnTick, [this, run] { spawnDue(*run); });
    if (!isSoldier) {
        if (wave.showPrompt) {
            battle_.warn("dialog_newMonsters");
        }
        // An enemy wave can be followed early. From wave.a on, the field is polled every 100 ms,
        // and an empty one brings the next wave without waiting for wave.b. The repeating timer
        // takes the place of the one-shot in run->poll, so that advance cancels the one that is
        // running. Soldiers have no poll and go by their interval.
        run->poll = timers.after(battle_, wave.a, [this, run] {
            run->poll = battle_.timers().every(battle_, clearFieldPollMs, [this, run] {
                if (battle_.getAllMonsters().empty()) {
                    advance(*run);
                }
            });
        });
    }
    run->deadline = timers.after(battle_, isSoldier ? wave.interval : wave.b, [this, run] { advance(*run); });
}

void Waves::spawnDue(Run& run) {
    const catalog::Wave& wave = run.wave();
    run.elapsedMs += catalog::spawnTick;
    // The ticker stops on the tick after the last release, and advance takes a stopped ticker to
    // mean that the wave is fully out.
    if (run.spawned == wave.list.size()) {
        run.ticker.cancel();
        return;
    }
    // Several entries can be due on one tick. They leave in list order, so one that is not yet due
    // holds back those behind it.
    while (run.spawned < wave.list.size() &&
           catalog::spawnTime(wave.list[run.spawned].distance, wave.speed) <= run.elapsedMs) {
        (run.isSoldier ? addSoldier_ : addEnemy_)(wave.list[run.spawned++]);
    }
}

void Waves::advance(Run& run) {
    // Until the wave is fully out, a call changes nothing. The poll asks again 100 ms later.
    if (run.ticker.isActive()) {
        return;
    }
    addWave(run.chain, run.index + 1, run.isSoldier);
    // With both cancelled, the poll and the deadline cannot each start the next wave.
    run.poll.cancel();
    run.deadline.cancel();
}

void Waves::setSpecialEvents(TriggerKind kind, const std::function<bool(const WaveTrigger&)>& isDue) {
    for (size_t index = 0; index < script_.specialEvent.size(); ++index) {
        const WaveTrigger& trigger = script_.specialEvent[index];
        if (trigger.kind != kind || hasFired_[index] || !isDue(trigger)) {
            continue;
        }
        hasFired_[index] = true;
        if (trigger.showPrompt) {
            battle_.warn("dialog_newEvent");
        }
        addWave(trigger, 0, trigger.isSoldier);
    }
}

} // namespace torvane::battle
