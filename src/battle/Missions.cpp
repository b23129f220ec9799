/*
 * Keeps the state of each mission of a battle and ends the battle when a deciding one is won. The
 * battle reports events such as deaths, lost health or trained units; `report` passes each to the
 * undecided missions it concerns, `advance` counts it and settles the outcome by kind, and
 * `complete` announces a win, judges the time goals and may end the game. `initMissions` has to
 * run first, since it fills the list and sets the start time from which all limits are measured.
 */
#include "battle/Missions.h"

#include <algorithm>

#include "base/Strings.h"
#include "battle/Battle.h"
#include "battle/Role.h"

namespace torvane::battle {

using catalog::MissionKind;
using Progress = MissionState::Progress;

namespace {

/// A hold-out is won this long after its countdown, once the reinforcements have had their moment.
constexpr int holdOutGraceSeconds = 13;

// Hold is the start of a goal that has to be kept, Open that of one still to be reached. Once a
// mission has failed or been completed, `report` passes it by and its tally stands still.
bool isUndecided(const MissionState& state) {
    return state.isComplete == Progress::Open || state.isComplete == Progress::Hold;
}

} // namespace

void Missions::initMissions(const std::vector<catalog::Mission>& list) {
    states_.clear();
    startTime_ = battle_.timeMs();
    readyShowBossDieSPE_ = false;
    for (const catalog::Mission& mission : list) {
        const size_t index = states_.size();
        states_.push_back(
            {.mission = mission, .isComplete = catalog::isKeptGoal(mission.kind) ? Progress::Hold : Progress::Open});
        armBossShow(states_.back());
        if (mission.kind == MissionKind::DefendInTime) {
            // The timer keeps an index because later push_backs may move the states and leave a
            // reference dangling. A hold-out of 60 seconds is won after 73, unless the game has
            // ended by then.
            battle_.timers().after(battle_, (mission.seconds + holdOutGraceSeconds) * 1000, [this, index] {
                if (!battle_.isGameOver()) {
                    complete(states_.at(index));
                }
            });
        }
    }
}

int Missions::stars() const {
    return static_cast<int>(std::ranges::count_if(states_, &MissionState::isAchieved));
}

// `advance` works on a reference into `states_`, so nothing that it sets off may add to or clear
// the list.
template <class Concerns>
void Missions::report(MissionKind kind, Concerns concerns) {
    for (MissionState& state : states_) {
        if (state.mission.kind == kind && isUndecided(state) && concerns(state.mission)) {
            advance(state);
        }
    }
}

void Missions::setMissionState(MissionKind kind) {
    report(kind, [](const catalog::Mission&) { return true; });
}

void Missions::reportTrained(std::string_view unitName) {
    report(MissionKind::TrainSoldiers, [&](const catalog::Mission& mission) { return mission.unit == unitName; });
}

// The comparison is "not equal" because a report here breaks the mission: it fails when the main
// hero is any other than the one it names.
void Missions::reportMainHero(std::string_view heroName) {
    report(MissionKind::CompleteWithCertainHero,
           [&](const catalog::Mission& mission) { return mission.unit != heroName; });
}

// The limit itself still passes: with a fraction of 0.5 and 200 points at most, 100 keeps the goal
// and 99 breaks it.
void Missions::reportHp(const Role& role) {
    const auto isBelow = [&](const catalog::Mission& mission) { return role.hp < mission.fraction * role.maxHp(); };
    if (role.isHero()) {
        report(MissionKind::ControlHeroHPRemain, isBelow);
    } else if (role.isPlayerSide() && role.isTower) {
        report(MissionKind::ControlTowerHPRemain, isBelow);
    } else if (role.isPlayerSide() && role.isBase) {
        report(MissionKind::ControlBaseHPRemain, isBelow);
    }
}

// One death can count for several missions. An enemy boss feeds KillBosses and KillThemAll but not
// KillEnemies, and an enemy tower feeds both of the tower counts. Buildings are no units here, so
// they leave the kill counts alone.
void Missions::reportDeath(const Role& role, bool isMagic) {
    const auto reportIf = [this](bool happened, MissionKind kind) {
        if (happened) {
            setMissionState(kind);
        }
    };
    const bool isEnemyUnit = !role.isPlayerSide() && !role.isBuilding();
    const bool isEnemyTower = !role.isPlayerSide() && role.isTower;

    reportIf(role.isHero(), MissionKind::HeroNotDefeated);
    reportIf(role.isBoss(), MissionKind::KillBosses);
    reportIf(isEnemyUnit && !role.isBoss(), MissionKind::KillEnemies);
    reportIf(isEnemyUnit, MissionKind::KillThemAll);
    reportIf(role.isPlayerSide() && role.isTower, MissionKind::NoTowerDestroyed);
    reportIf(isEnemyTower, MissionKind::DestroyTowers);
    reportIf(isEnemyTower, MissionKind::DestroyTowersInTime);
    report(MissionKind::ControlThelossOfCertainSoledier,
           [&](const catalog::Mission& mission) { return mission.unit == role.name; });
    reportIf(role.id == catalog::UnitKind::Soldier, MissionKind::ControlThelossOfSolediers);
    reportIf(isMagic, MissionKind::KillWithMagic);
}

void Missions::advance(MissionState& state) {
    const catalog::Mission& mission = state.mission;
    const bool isReached = ++state.tally >= mission.count;
    switch (mission.kind) {
    case MissionKind::CompleteInTime:
    case MissionKind::DefendInTime:
        // The clock decides these two, in `checkTime` and in the timer set by `initMissions`, so a
        // report changes nothing but the tally.
        break;
    case MissionKind::NoMagic:
    case MissionKind::CompleteWithCertainHero:
    case MissionKind::ControlTowerHPRemain:
    case MissionKind::NoTowerDestroyed:
    case MissionKind::ControlBaseHPRemain:
    case MissionKind::HeroNotDefeated:
    case MissionKind::ControlHeroHPRemain:
        // The first report breaks such a goal, whatever its count.
        state.isComplete = Progress::Failed;
        break;
    case MissionKind::ControlThelossOfCertainSoledier:
    case MissionKind::ControlThelossOfSolediers:
        // The count is the loss that breaks the goal: with 3, two losses are borne and the third
        // fails it.
        state.isComplete = isReached ? Progress::Failed : Progress::Hold;
        break;
    case MissionKind::DestroyEnemyBase:
    case MissionKind::DestroyTowersMission:
        complete(state);
        break;
    case MissionKind::DestroyTowersInTime:
        // Only the tower that fills the count is held against the clock. With 3 towers in 60
        // seconds, the third at 61 seconds fails the mission, while one in time falls through and
        // completes it.
        if (isReached && !isWithin(mission.seconds)) {
            state.isComplete = Progress::Failed;
            break;
        }
        [[fallthrough]];
    case MissionKind::TrainSoldiers:
    case MissionKind::KillWithMagic:
    case MissionKind::DestroyTowers:
    case MissionKind::KillEnemies:
    case MissionKind::KillThemAll:
    case MissionKind::KillBosses:
        if (isReached) {
            complete(state);
        }
        armBossShow(state);
        break;
    }
}

void Missions::complete(MissionState& state) {
    state.isComplete = Progress::Completed;
    const MissionKind kind = state.mission.kind;
    if (kind == MissionKind::KillEnemies || kind == MissionKind::KillThemAll) {
        // The news is shown only when a time goal was met as well; with no such mission in the
        // list, `checkTime` gives false and the win stays silent.
        if (checkTime()) {
            const std::string news = replaceAll(battle_.text("missionCompleted"), "[0]", battle_.text(nameOf(kind)));
            battle_.view().showGameEventDialog(DialogSlot::News, replaceAll(news, "[1]", std::to_string(state.tally)));
        }
    } else if (kind == MissionKind::DestroyEnemyBase || kind == MissionKind::DestroyTowersMission ||
               kind == MissionKind::KillBosses) {
        checkTime();
    }
    // This comes last so that the time goals judged above are settled before the battle ends.
    // DestroyTowersMission wins even when it is not marked as the main mission.
    if (state.mission.isMainMission || kind == MissionKind::DestroyTowersMission) {
        battle_.endGame(Outcome::Win);
    }
}

// Raises the flag when a single boss is left to kill. With a count of 1 that holds from the start,
// which is why `initMissions` calls this too; with 2 it comes true in `advance` after the first
// kill.
void Missions::armBossShow(const MissionState& state) {
    const catalog::Mission& mission = state.mission;
    if (mission.kind == MissionKind::KillBosses && mission.isMainMission && state.tally == mission.count - 1) {
        readyShowBossDieSPE_ = true;
    }
}

// Judges every CompleteInTime mission by the present time, whatever its state was before, and
// tells whether at least one was met.
bool Missions::checkTime() {
    bool isAnyMet = false;
    for (MissionState& state : states_) {
        if (state.mission.kind == MissionKind::CompleteInTime) {
            state.isComplete = isWithin(state.mission.seconds) ? Progress::Completed : Progress::Failed;
            isAnyMet = isAnyMet || state.isAchieved();
        }
    }
    return isAnyMet;
}

// The limit is inclusive and in milliseconds: 90 seconds allow exactly 90000.
bool Missions::isWithin(int seconds) const {
    return battle_.timeMs() - startTime_ <= seconds * 1000;
}

} // namespace torvane::battle
