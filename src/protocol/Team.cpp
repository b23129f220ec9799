/*
 * Lists the field names of teams and soldier updates, and converts between a team type and its
 * name. Both conversions go through one table, so they cannot disagree.
 */
#include "protocol/Team.h"

#include <algorithm>

namespace torvane::protocol {

void TeamSoldier::fields(Fields& field) {
    field("type", type);
    field("level", level);
    field("soulLevel", soulLevel);
    field("soulGem", soulGem);
}

void Squad::fields(Fields& field) {
    field("teamNumber", teamNumber);
    field("soldierList", soldierList);
}

void Team::fields(Fields& field) {
    field("heroIds", heroIds);
    field("soldierList", soldierList);
    field.sparse("teamList", teamList);
    field("fightCapacity", fightCapacity);
    field("allSoldiers", allSoldiers);
    field("accountGeneral", accountGeneral);
}

void SoldierUpdate::fields(Fields& field) {
    SoldierTable::fields(field);
    field("accountGeneral", accountGeneral);
    field("team", team);
}

// The inner braces fill the `Record` base, so the soldier's unknown fields travel along with the
// four numbers. The three flags are left behind.
TeamSoldier TeamSoldier::of(const SoldierProgress& soldier) {
    return {{soldier.unknownFields}, soldier.type, soldier.level, soldier.soulLevel, soldier.soulGem};
}

namespace {
// Must keep the order of `TeamType`, because the enum's value is the index: `DefendTeam` is 3 and
// finds the fourth name.
constexpr std::array<std::string_view, 5> teamTypeNames = {"Team", "AttackTeam", "ExpeditionTeam", "DefendTeam",
                                                           "MineralTeam"};
} // namespace

std::string_view teamTypeName(TeamType type) {
    return teamTypeNames.at(static_cast<size_t>(type));
}

std::optional<TeamType> teamTypeNamed(std::string_view name) {
    // The match is exact, including case; the position found becomes the enum's value.
    const auto found = std::ranges::find(teamTypeNames, name);
    if (found == teamTypeNames.end()) {
        return std::nullopt;
    }
    return static_cast<TeamType>(found - teamTypeNames.begin());
}

} // namespace torvane::protocol
