/*
 * Adds up ratings and food over a stored team, and turns its members into unit ids. Each sum walks
 * the team once, builds a name from the member's type number and looks up that record in the
 * catalogue. No state is kept between calls: the results follow from the catalogue, the progress
 * and the team passed in.
 */
#include "catalog/Teams.h"

#include "catalog/Catalog.h"

namespace torvane::catalog {
namespace {

// An absent record counts as 0, so a soldier or hero that the lookup doesn't find adds nothing to
// the rating.
template <class Record>
int strengthOf(const std::optional<Record>& record) {
    return record ? record->strength : 0;
}

} // namespace

int getTeamPrompt(const Catalog& catalog, const protocol::Progress& progress, TeamSoldiers team) {
    int sum = 0;
    for (const protocol::TeamSoldier& soldier : team) {
        sum += strengthOf(catalog.soldierList.getSoldierInfo(progress, soldierName(soldier.type)));
    }
    return sum;
}

int getServerTeamPrompt(const Catalog& catalog, const protocol::Progress& progress, TeamSoldiers team) {
    int sum = 0;
    for (const protocol::TeamSoldier& soldier : team) {
        // Both levels are passed, so the player's own don't stand in for them.
        sum += strengthOf(
            catalog.soldierList.getSoldierInfo(progress, soldierName(soldier.type), soldier.level, soldier.soulLevel));
    }
    return sum;
}

int getHeroPrompt(const Catalog& catalog, const protocol::Progress& progress, int heroType) {
    return strengthOf(catalog.heroList.getHeroInfo(progress, {heroName(heroType)}));
}

int getFood(const Catalog& catalog, int soldierType) {
    const SoldierRecord* soldier = catalog.soldierList.find(soldierName(soldierType));
    return soldier ? soldier->foodcost : 0;
}

int getTeamFood(const Catalog& catalog, TeamSoldiers team) {
    int sum = 0;
    for (const protocol::TeamSoldier& soldier : team) {
        sum += getFood(catalog, soldier.type);
    }
    return sum;
}

std::vector<std::string> getEnemy(TeamSoldiers team) {
    std::vector<std::string> ids;
    for (const protocol::TeamSoldier& soldier : team) {
        ids.push_back(UnitId{"monsterS" + std::to_string(soldier.type), soldier.level, soldier.soulLevel}.text());
    }
    return ids;
}

std::vector<std::string> getPlayer(TeamSoldiers team) {
    std::vector<std::string> ids;
    for (const protocol::TeamSoldier& soldier : team) {
        // The soul level is left out, so parsing this id gives an empty `soulLevel`, unlike the
        // ids from `getEnemy`.
        ids.push_back(UnitId{soldierName(soldier.type), soldier.level}.text());
    }
    return ids;
}

HeroPreset getHero(const protocol::HeroProgress& hero, std::span<const protocol::EquipmentPiece> items) {
    return {heroName(hero.heroType), hero.level, hero.skillLevels, equippedPieces(items), hero.soulLevel};
}

} // namespace torvane::catalog
