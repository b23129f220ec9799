#pragma once

#include "protocol/General.h"
#include "protocol/Soldier.h"

namespace torvane::protocol {

/// The campaign and challenges, the PvP drill, the expedition, the arena's defence and the mine's defence.
enum class TeamType { Team, AttackTeam, ExpeditionTeam, DefendTeam, MineralTeam };

std::string_view teamTypeName(TeamType type);
std::optional<TeamType> teamTypeNamed(std::string_view name);

/// A soldier in a team. The campaign team holds type and level only, the others all of the progress.
struct TeamSoldier : Record {
    int type = 0;
    int level = 0;
    std::optional<int> soulLevel;
    std::optional<int> soulGem;

    static TeamSoldier of(const SoldierProgress& soldier);

    void fields(Fields& field);
};

struct Squad : Record {
    /// From 1.
    int teamNumber = 0;
    std::vector<TeamSoldier> soldierList;

    void fields(Fields& field);
};

struct Team : Record {
    /// The first is the chosen hero.
    std::vector<Id> heroIds;
    /// The campaign and the mine fight with one row of soldiers, the arena and the expedition with squads.
    std::vector<TeamSoldier> soldierList;
    std::vector<Squad> teamList;
    /// The mine team's power.
    std::optional<double> fightCapacity;

    /// Sent by the client when soldiers changed along with the team.
    std::optional<SoldierTable> allSoldiers;
    std::optional<AccountGeneral> accountGeneral;

    void fields(Fields& field);
};

/// The body of the soldier request.
struct SoldierUpdate : SoldierTable {
    std::optional<AccountGeneral> accountGeneral;
    /// The campaign team, when the level of one of its soldiers changed.
    std::optional<Team> team;

    void fields(Fields& field);
};

} // namespace torvane::protocol
