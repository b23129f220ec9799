/*
 * Turns ids and catalog records into roles on the battlefield. Each create function finds a record
 * or design for its id, picks the class that plays it and adds the role to a lane or to the
 * building layer. Soldiers and enemies share one path: `kindOf` picks a maker, which narrows the
 * bounds for ranged units before `field` builds the unit, whereas heroes go to `field` directly
 * and keep their full bounds. Bosses and enemy towers are then also registered with the waves.
 */
#include "battle/Factory.h"

#include "base/Log.h"
#include "battle/Battle.h"
#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero2.h"
#include "battle/heroes/Hero3.h"
#include "battle/heroes/Hero4.h"
#include "battle/units/Bosses.h"
#include "battle/units/UnitKinds.h"
#include "catalog/Catalog.h"
#include "protocol/Progress.h"

namespace torvane::battle {

using catalog::AttackType;
using catalog::CastleSkill;
using catalog::RoleType;
using catalog::Side;

namespace {

constexpr double rangedStandOff = 240;

// Returning nullptr_t lets one helper serve every create function, whatever pointer type it
// returns.
std::nullptr_t unknown(std::string_view id) {
    log::error("There is no unit or building \"{}\"", id);
    return nullptr;
}

catalog::CastleLevels playerLevels(const Battle& battle) {
    return catalog::CastleLevels(battle.progress().general.castleBaseList);
}

// The unit is built first and put in its lane second, because its `lineNum` can be read only once
// it exists.
template <class Kind, class Record>
Kind& field(Battle& battle, const Record& record, double x, Bounds bounds) {
    auto& unit = battle.add<Kind>(battle, record, x, bounds);
    battle.lane(unit.lineNum).insert(unit);
    return unit;
}

// Forward is right for the player and left for the enemy, so with bounds of 200 to 1000 a player's
// archer-like unit is held to 200 to 760 and an enemy's to 440 to 1000. Melee types and Boom have
// to reach their target and keep the whole stretch.
Bounds boundsFor(const catalog::UnitRecord& record, Bounds bounds) {
    const AttackType type = record.attackType;
    if (type == AttackType::CloseCombat || type == AttackType::Defender || type == AttackType::Boom) {
        return bounds;
    }
    return sideOf(record.id) == Side::Player ? Bounds{bounds.left, bounds.right - rangedStandOff}
                                             : Bounds{bounds.left + rangedStandOff, bounds.right};
}

using Maker = Unit& (*)(Battle&, const catalog::UnitRecord&, double x, Bounds);

template <class Kind>
Unit& make(Battle& battle, const catalog::UnitRecord& record, double x, Bounds bounds) {
    return field<Kind>(battle, record, x, boundsFor(record, bounds));
}

// A unit's own name goes before its role type, so a special unit keeps its class whatever role its
// record states. One that is in neither table becomes a plain Unit. A new class needs an entry
// here to be used.
Maker kindOf(const catalog::UnitRecord& record) {
    static const std::map<std::string_view, Maker> byName{
        {"boss1", make<Boss1>},         {"boss2", make<Boss2>},          {"boss3", make<Boss3>},
        {"soldier15", make<Berserker>}, {"monster28", make<Juggernaut>}, {"monster29", make<DoomCannon>},
        {"monster30", make<Wraith>},    {"monster130", make<Wraith>},
    };
    static const std::map<RoleType, Maker> byRoleType{
        {RoleType::Sneak, make<Sneaker>},           {RoleType::Curer, make<Curer>},
        {RoleType::GroundDefender, make<Defender>}, {RoleType::GroundBoom, make<Bomber>},
        {RoleType::MonsterCreater, make<Thrower>},
    };
    if (byName.contains(record.name)) {
        return byName.at(record.name);
    }
    return byRoleType.contains(record.roleType) ? byRoleType.at(record.roleType) : make<Unit>;
}

} // namespace

Unit* createSoldier(Battle& battle, std::string_view name, int level, double x, Bounds bounds) {
    const auto record = battle.catalog().soldierList.getSoldierInfo(battle.progress(), name, level);
    return record ? &kindOf(*record)(battle, *record, x, bounds) : unknown(name);
}

Unit* createEnemy(Battle& battle, std::string_view id, double x, Bounds bounds) {
    const bool isBoss = id.starts_with("boss");
    const auto record = isBoss ? battle.catalog().bossList.getBossInfo(id)
                               : battle.catalog().monsterList.getMonsterInfo(battle.progress(), id);
    if (!record) {
        return unknown(id);
    }
    Unit& enemy = kindOf(*record)(battle, *record, x, bounds);
    // The boss has to exist before it can be numbered, and the wave triggers refer to that number.
    if (isBoss) {
        battle.waves.setBossSEID(enemy);
    }
    return &enemy;
}

// Type 1 has no case of its own: it shares the default with any number that is not 2, 3 or 4.
Hero& createHero(Battle& battle, const catalog::HeroRecord& record, double x, Bounds bounds) {
    switch (record.heroType) {
    case 2:
        return field<Hero2>(battle, record, x, bounds);
    case 3:
        return field<Hero3>(battle, record, x, bounds);
    case 4:
        return field<Hero4>(battle, record, x, bounds);
    default:
        return field<Hero1>(battle, record, x, bounds);
    }
}

Home* createHome(Battle& battle, std::string_view id, double x, const catalog::CastleLevels& opponent) {
    const auto record =
        battle.catalog().baseList.getBaseInfo(id, id.starts_with("baseEnemy") ? opponent : playerLevels(battle));
    if (!record) {
        return unknown(id);
    }
    Group& layer = battle.layer(Layer::Building);
    // Whether the record has parts decides the class, not the id.
    if (record->parts) {
        return &layer.add<Castle>(battle, *record, x);
    }
    return &layer.add<Ship>(battle, *record, x);
}

Tower* createTower(Battle& battle, std::string_view id, double x, const catalog::CastleLevels& opponent,
                   double hpFactor) {
    const catalog::TowerCatalog& towers = battle.catalog().towerList;
    std::optional<catalog::TowerRecord> record;
    if (id == "tower") {
        record = towers.getTowerInfo(playerLevels(battle)[CastleSkill::Tower]);
    } else if (id == "towerEnemyPVP") {
        // The initialiser fills the outer `record`, so the lookup's result is still there after
        // the chain. The supply is dropped only in this last branch; a player's or a rival's tower
        // keeps its own even when toughened.
        record = towers.getTowerInfo(opponent[CastleSkill::Tower], Side::Enemy);
    } else if (record = towers.getEnemyTowerInfo(id); !record) {
        return unknown(id);
    } else if (hpFactor > 1) {
        record->supply.reset();
    }
    // This applies to every kind of tower: 500 points at a factor of 1.5 become 750.
    record->hp *= hpFactor;
    auto& tower = battle.layer(Layer::Building).add<Tower>(battle, *record, x);
    if (!tower.isPlayerSide()) {
        battle.waves.setTowerSEID(tower);
    }
    return &tower;
}

// Barriers take their level from the Tower skill unless the id gives one; a rival's ignores the
// id's level, and a campaign enemy's falls back to 1. A name that is not recognised gives the
// player's barrier, so unlike the other functions this one has no null result.
Barrier& createBarrier(Battle& battle, std::string_view id, double x, const catalog::CastleLevels& opponent) {
    const catalog::UnitId parts = catalog::UnitId::parse(id);
    Barrier::Design design{Side::Player, parts.level.value_or(playerLevels(battle)[CastleSkill::Tower]), "barrier"};
    if (parts.name == "barrierPVPEnemy") {
        design = {Side::Enemy, opponent[CastleSkill::Tower], "barrierRival"};
    } else if (parts.name == "barrierEnemy") {
        design = {Side::Enemy, parts.level.value_or(1), "barrierEnemy"};
    }
    return battle.lane(1).add<Barrier>(battle, design, x);
}

} // namespace torvane::battle
