/*
 * Works out which skeleton files a battle will need, without reading them. A PVP battle yields at
 * most the two heroes; any other gathers the units from the level's record and the player's
 * choices, then the buildings from the battlefield. Both steps append to one list, in which
 * records that were not found leave no entry.
 */
#include "screens/battle/loading/Preload.h"

#include <fmt/format.h>

#include "catalog/Catalog.h"
#include "protocol/Progress.h"

namespace torvane {

namespace {

/// Gathers the files of records, passing over names that have none.
struct FileList {
    // Duplicates stay in: a soldier whom the player brings and the level also names is listed
    // twice.
    std::vector<std::string> files;

    void addUnit(const auto& record) {
        if (record) {
            files.push_back(record->json);
        }
    }

    void addBuilding(const auto& record) {
        if (record) {
            std::ranges::copy(record->skeletonFiles(), std::back_inserter(files));
        }
    }
};

void addUnits(FileList& list, const catalog::Catalog& catalog, const protocol::Progress& progress,
              const catalog::LevelRecord& level, const BattleParams& battle) {
    // A hero preset by the level takes the place of the player's own, whose file is then not
    // listed.
    list.addUnit(level.hero ? level.hero : catalog.heroList.getHeroInfo(progress, battle.hero));
    // These names are turned into paths directly, without a look into the catalogue, so a wrong
    // one is not passed over as it is for soldiers, bosses and monsters.
    for (const std::string& name : level.preload.hero) {
        list.files.push_back(fmt::format("spine/{0}/{0}.json", name));
    }
    for (const SoldierPair& soldier : battle.soldiers) {
        list.addUnit(catalog.soldierList.getSoldierInfo(progress, soldier.name));
    }
    for (const std::string& name : level.preload.soldier) {
        list.addUnit(catalog.soldierList.getSoldierInfo(progress, name));
    }
    for (const std::string& name : level.preload.boss) {
        list.addUnit(catalog.bossList.find(name));
    }
    for (const std::string& name : level.preload.monster) {
        list.addUnit(catalog.monsterList.getMonsterInfo(progress, name));
    }
}

void addBuildings(FileList& list, const catalog::Catalog& catalog, const protocol::Progress& progress,
                  const catalog::Battlefield& field) {
    const catalog::CastleLevels levels(progress.general.castleBaseList);
    for (const catalog::Placement& base : field.base) {
        list.addBuilding(catalog.baseList.getBaseInfo(base.id, levels));
    }
    // The towers and the effect are wanted only on a field that has both a base and a tower. The
    // bases above are listed in either case.
    if (field.base.empty() || field.tower.empty()) {
        return;
    }
    list.files.emplace_back("spine/effects/fx_tz_die.json");
    for (const catalog::Placement& tower : field.tower) {
        // The longer prefix must be tested first, because "towerEnemy" also starts with "tower".
        // Ids with neither prefix are passed over.
        if (tower.id.starts_with("towerEnemy")) {
            list.addBuilding(catalog.towerList.getEnemyTowerInfo(tower.id));
        } else if (tower.id.starts_with("tower")) {
            // The player's tower follows from the level of the castle's Tower skill, not from the
            // id. The record is wrapped because addBuilding tests and dereferences what it gets.
            list.addBuilding(std::optional(catalog.towerList.getTowerInfo(levels[catalog::CastleSkill::Tower])));
        }
    }
}

} // namespace

std::vector<std::string> skeletonsToPreload(const catalog::Catalog& catalog, const protocol::Progress& progress,
                                            const BattleParams& battle) {
    FileList list;
    if (battle.map.world == catalog::pvpWorld) {
        // If either side's data or the enemy's hero is absent, the list is returned empty.
        if (battle.playerData && battle.enemyPlayerData && battle.enemyPlayerData->hero) {
            list.addUnit(catalog.heroList.find(battle.playerData->hero));
            list.addUnit(catalog.heroList.find(battle.enemyPlayerData->hero->name));
        }
        return list.files;
    }
    // The level and its battlefield are looked up separately, so one may be missing and the other
    // still be listed.
    if (const catalog::LevelRecord* level = catalog.levels.find(battle.map, battle.isElite)) {
        addUnits(list, catalog, progress, *level, battle);
    }
    if (const auto field = catalog.levels.battlefield(battle.map, battle.isElite)) {
        addBuildings(list, catalog, progress, *field);
    }
    return list.files;
}

} // namespace torvane
