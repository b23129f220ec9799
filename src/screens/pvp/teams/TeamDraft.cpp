/*
 * Holds squads of soldiers in memory and enforces places and food whenever one is added. Stored
 * teams come in through load, which skips those checks, and leave through teamList. Automatic
 * filling goes through add as well, so it keeps the same limits as a choice by hand.
 */
#include "screens/pvp/teams/TeamDraft.h"

#include <algorithm>

#include "catalog/Catalog.h"
#include "catalog/Teams.h"
#include "catalog/UnitId.h"

namespace torvane {

TeamDraft::TeamDraft(const catalog::Catalog& catalog, Limits limits)
    : catalog_(catalog), limits_(limits), squads_(limits.squads) {}

void TeamDraft::load(const std::vector<protocol::Squad>& teamList) {
    for (const protocol::Squad& stored : teamList) {
        // Team numbers count from 1, so number 1 goes to squads_[0]. Two entries with the same
        // number end up in one squad, one after the other.
        if (stored.teamNumber >= 1 && stored.teamNumber <= limits_.squads) {
            std::ranges::copy(stored.soldierList, std::back_inserter(squads_[stored.teamNumber - 1]));
        }
    }
}

int TeamDraft::food(int squad) const {
    return catalog::getTeamFood(catalog_, squads_.at(squad));
}

int TeamDraft::power(const protocol::Progress& progress) const {
    int sum = 0;
    for (const Soldiers& soldiers : squads_) {
        sum += catalog::getTeamPrompt(catalog_, progress, soldiers);
    }
    return sum;
}

std::vector<protocol::Squad> TeamDraft::teamList() const {
    std::vector<protocol::Squad> list;
    list.reserve(limits_.squads);
    // Empty squads are listed too, so the list has one entry for each squad of the limits.
    for (int index = 0; index < limits_.squads; ++index) {
        list.push_back({.teamNumber = index + 1, .soldierList = squads_[index]});
    }
    return list;
}

std::optional<TeamDraft::Refusal> TeamDraft::add(int squad, const protocol::SoldierProgress& soldier) {
    // Places are checked first, so a squad that is short of both reports NoPlace.
    if (std::ssize(squads_.at(squad)) >= limits_.places) {
        return Refusal::NoPlace;
    }
    // Reaching the limit exactly is allowed: with a limit of 50, 45 + 5 fits and 46 + 5 is
    // refused.
    if (food(squad) + catalog::getFood(catalog_, soldier.type) > limits_.food) {
        return Refusal::NoFood;
    }
    squads_[squad].push_back(protocol::TeamSoldier::of(soldier));
    return std::nullopt;
}

// The squad index is checked by at(), but place is not: it must be that of an existing soldier.
void TeamDraft::remove(int squad, int place) {
    Soldiers& soldiers = squads_.at(squad);
    soldiers.erase(soldiers.begin() + place);
}

void TeamDraft::fill(int squad, const protocol::Progress& progress) {
    std::vector<protocol::SoldierProgress> unlocked = progress.soldiers.soldierList;
    std::erase_if(unlocked, [](const protocol::SoldierProgress& soldier) { return soldier.level == 0; });
    // Highest bestCombat first; soldiers with equal values keep the order of the player's list.
    std::ranges::stable_sort(unlocked, std::greater(), [&](const protocol::SoldierProgress& soldier) {
        return catalog_.soldierList.getSoldierInfo(progress, catalog::soldierName(soldier.type)).value().bestCombat;
    });

    squads_.at(squad).clear();
    for (auto best = unlocked.begin(); best != unlocked.end();) {
        // add returns a value only when it refuses, so the same soldier is added again until then.
        // With a limit of 50, a best soldier costing 20 and a next one costing 5, the squad gets
        // two of each, given enough places. In a full squad the remaining soldiers are refused one
        // by one, which ends the loop.
        if (add(squad, *best)) {
            ++best;
        }
    }
}

} // namespace torvane
