#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "catalog/Mission.h"

namespace torvane::battle {

class Battle;
class Role;

/// One mission of the level as it stands in this battle.
struct MissionState {
    enum class Progress {
        Open,
        Hold, ///< Kept so far.
        Completed,
        Failed,
    };

    catalog::Mission mission;
    Progress isComplete = Progress::Open;
    int tally = 0; ///< Units trained, lost or slain.

    bool isAchieved() const { return isComplete == Progress::Hold || isComplete == Progress::Completed; }
};

/// Judges the level's missions, each entry by its own parameters, and wins the battle when the main one completes.
/// Times are playing time since `initMissions`.
class Missions {
public:
    explicit Missions(Battle& battle) : battle_(battle) {}

    /// Call it before the first unit is made.
    void initMissions(const std::vector<catalog::Mission>& list);

    /// In the order of the level's list.
    const std::vector<MissionState>& getMissionInfo() const { return states_; }

    /// How many are achieved.
    int stars() const;

    /// Reports one event to every undecided mission of a kind. The scene reports `NoMagic` and the end of the
    /// `DestroyTowersMission` clock; the fight reports the rest itself.
    void setMissionState(catalog::MissionKind kind);

    void reportTrained(std::string_view unitName);
    void reportMainHero(std::string_view heroName);
    /// A hit that the role survives. Its killing blow is judged by `reportDeath`, which leaves the hp shares alone:
    /// the fall of a tower or a hero has missions of its own.
    void reportHp(const Role& role);
    void reportDeath(const Role& role, bool isMagic);

    /// The next boss to die is the last, and gets the slow-motion show.
    bool readyShowBossDieSPE() const { return readyShowBossDieSPE_; }

private:
    template <class Concerns>
    void report(catalog::MissionKind kind, Concerns concerns);

    void advance(MissionState& state);
    void complete(MissionState& state);
    void armBossShow(const MissionState& state);

    /// Judges every time limit now. True when one of them is met.
    bool checkTime();
    bool isWithin(int seconds) const;

    Battle& battle_;
    std::vector<MissionState> states_;
    double startTime_ = 0;
    bool readyShowBossDieSPE_ = false;
};

} // namespace torvane::battle
