/*
 * Tests the level data for contradictions and returns them as readable lines. checkLevels goes
 * through the normal and then the elite records and gives each a check of its own. A check first
 * looks at the record alone, then fetches battlefield, script and lineup, and holds waves,
 * triggers, missions and preview against them. A broken rule adds a line and the check goes on, so
 * one run can report many faults.
 */
#include "catalog/LevelCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "catalog/Catalog.h"
#include "catalog/Lineup.h"
#include "protocol/Progress.h"

namespace torvane::catalog {
namespace {

/// Scenery strips end here.
constexpr int widestField = 5800;

/// Checks one level as it is fought, normal or elite.
class LevelCheck {
public:
    LevelCheck(const Catalog& catalog, const LevelRecord& record, bool isElite, std::vector<std::string>& faults)
        : catalog_(catalog), record_(record), isElite_(isElite), faults_(faults) {}

    void run();

private:
    // Notes a fault such as "Level 300-1: has no battlefield" when the rule doesn't hold; it
    // neither throws nor stops the caller. The arguments are evaluated even when the rule holds,
    // so they must be valid in both cases.
    template <class... Args>
    void require(bool holds, fmt::format_string<Args...> fault, Args&&... arguments) {
        if (!holds) {
            faults_.push_back(fmt::format("{} {}: {}", isElite_ ? "Elite" : "Level", record_.map.text(),
                                          fmt::format(fault, std::forward<Args>(arguments)...)));
        }
    }

    bool isUnit(const std::string& id) const;
    bool isBuilding(const std::string& id) const;
    bool isLoot(const DropEntry& entry) const;
    int count(std::string_view prefix) const;
    int countSure(bool (*matches)(std::string_view name)) const;

    void checkRecord();
    void checkField();
    void checkChain(const WaveChain& chain, Side side);
    void checkTrigger(const WaveTrigger& trigger);
    void checkMission(const Mission& mission);

    // Catalogue, record and fault list are held by reference and must outlive the check.
    const Catalog& catalog_;
    const LevelRecord& record_;
    bool isElite_;
    std::vector<std::string>& faults_;
    // These three stay empty until run() has found both battlefield and script. count(),
    // countSure() and the checks of field, triggers and missions read them, so they come after
    // that.
    Battlefield field_;
    WaveScript script_;
    Lineup lineup_;
};

bool isEnemyUnit(std::string_view id) {
    return id.starts_with("monster") || id.starts_with("boss");
}

bool isHostile(const WaveTrigger& trigger) {
    return !trigger.isSoldier;
}

void LevelCheck::run() {
    checkRecord();
    // An elite battle may be fought on another map than the one its record names; without such a
    // replacement it is the record's own.
    const MapId map = (isElite_ ? changeMapOf(record_.map) : std::nullopt).value_or(record_.map);
    const auto field = catalog_.levels.battlefield(map, isElite_);
    const auto script = catalog_.levels.waveScript(map, isElite_);
    require(field.has_value(), "has no battlefield");
    require(script || isPvp(record_.mode), "has no wave script");
    // The rest needs both. A PvP map without a script ends here without a fault for it.
    if (!field || !script) {
        return;
    }
    field_ = *field;
    script_ = *script;
    // Not null here: the catalogue stores a lineup for each map that it stores a battlefield for.
    lineup_ = *catalog_.levels.lineup(map);

    checkField();
    checkChain(script_, Side::Enemy);
    checkChain(script_.soldierTable, Side::Player);
    std::ranges::for_each(script_.specialEvent, [this](const WaveTrigger& trigger) { checkTrigger(trigger); });
    std::ranges::for_each(record_.mission, [this](const Mission& mission) { checkMission(mission); });
    for (const PreviewUnit& shown : record_.newMonsters) {
        // Compares base names, so the level of a previewed unit plays no part.
        const auto isShown = [&](const UnitId& unit) { return baseMonsterName(unit.name) == shown.name; };
        require(std::ranges::any_of(lineup_.units(), isShown), "previews {}, which never comes", shown.name);
    }
}

// An id passes if any one of the four lists knows it. Soldiers are looked up by the bare name, the
// others by the whole id.
bool LevelCheck::isUnit(const std::string& id) const {
    return catalog_.monsterList.getMonsterInfo({}, id) || catalog_.bossList.getBossInfo(id) ||
           catalog_.soldierList.find(UnitId::parse(id).name) || catalog_.heroList.getNPCHeroInfo(id);
}

bool LevelCheck::isBuilding(const std::string& id) const {
    const std::string name = UnitId::parse(id).name;
    return id == "tower" || name == "barrier" || name == "barrierEnemy" || catalog_.towerList.getEnemyTowerInfo(id);
}

bool LevelCheck::isLoot(const DropEntry& entry) const {
    // Turns "hero3_soul" into "hero3". Without the ending, rfind gives npos and the whole name is
    // kept.
    const std::string name = entry.name.substr(0, entry.name.rfind("_soul"));
    const auto item = ItemId::parse(name);
    return entry.cate == DropCate::Diamond || catalog_.heroList.find(name) || catalog_.soldierList.find(name) ||
           (item && item->quality > 0 && item->text() == name);
}

// Counts by the start of the name, so "tower" takes in the "towerEnemy" units too. The lineup also
// holds what may never come; countSure() is the stricter count.
int LevelCheck::count(std::string_view prefix) const {
    return std::ranges::count_if(lineup_.units(), [&](const UnitId& unit) { return unit.name.starts_with(prefix); });
}

/// The units that come however the player fights, short of losing: those that wait for a building to be hit do not.
int LevelCheck::countSure(bool (*matches)(std::string_view name)) const {
    const auto isMatch = [&](const std::string& id) { return matches(UnitId::parse(id).name); };
    const auto inChain = [&](const WaveChain& chain) {
        int found = 0;
        for (const Wave& wave : chain.waves) {
            found += std::ranges::count_if(wave.list, isMatch, &SpawnEntry::unit);
        }
        return found;
    };
    // The units placed on the field and those of the main chain are the base to which the events
    // add.
    int sure = std::ranges::count_if(field_.role, isMatch, &Placement::id) + inChain(script_);
    for (const WaveTrigger& trigger : script_.specialEvent) {
        // A boss-kill event is sure once enough units are sure before it. With one boss in the
        // chain, an event after 1 kill that brings two more raises the count to 3, and a later
        // event that waits for 3 kills then counts as well. The events are taken in list order.
        // The comparison makes sense as long as `matches` picks bosses, as its caller does.
        const bool followsAKill = trigger.kind == TriggerKind::BossKill && trigger.count <= sure;
        if (isHostile(trigger) && (trigger.kind == TriggerKind::GameTime || followsAKill)) {
            sure += inChain(trigger);
        }
    }
    return sure;
}

void LevelCheck::checkRecord() {
    const Preload& preload = record_.preload;
    // The team is the fixed one if the level sets it, or else the configured soldiers.
    const std::vector<std::string> team = record_.soldierLimit.value_or(record_.soldierConfig);
    for (const auto* names : {&preload.soldier, &preload.boss, &preload.monster, &record_.soldierConfig, &team}) {
        for (const std::string& name : *names) {
            require(isUnit(name), "{} is not a unit", name);
        }
    }
    for (const auto* names : {&preload.hero, &record_.heroLimit}) {
        for (const std::string& name : *names) {
            require(catalog_.heroList.find(name), "{} is not a hero", name);
        }
    }
    for (const DropEntry& entry : record_.drops.entries) {
        require(isLoot(entry), "drops the unknown {}", entry.name);
    }
    require(record_.mission.size() == 3 || record_.map == prologueMap || isPvp(record_.mode), "needs three missions");
    // Tested both ways: the mode without its mission is a fault, and so is the mission without its
    // mode. The next rule does the same for towers.
    require((record_.mode == GameMode::DefendMode) == (record_.findMission(MissionKind::DefendInTime) != nullptr),
            "defendMode and defendInTime go together");
    require((record_.mode == GameMode::DestroyTowerMode) ==
                (record_.findMission(MissionKind::DestroyTowersMission) != nullptr),
            "destroyTowerMode and destroyTowersMission go together");
}

void LevelCheck::checkField() {
    const int width = field_.refreshPoint.rightCameraBound;
    require(width <= widestField, "is wider than its scenery");
    bool hasOwnBase = false;
    for (const Placement& placed : field_.base) {
        const auto castle = catalog_.baseList.getBaseInfo(placed.id);
        require(castle.has_value(), "{} is not a castle", placed.id);
        // One castle or ship of the player's among the bases is enough. An id that isn't a castle
        // has no side to ask for, hence the test of `castle` first.
        hasOwnBase |= castle && sideOf(castle->id) == Side::Player;
    }
    require(hasOwnBase, "has neither castle nor ship for the player");
    for (const Placement& placed : field_.tower) {
        require(isBuilding(placed.id), "{} is neither tower nor barrier", placed.id);
        // Both ends are excluded: on a field 3000 wide, x may run from just above 0 to just below
        // 3000.
        require(placed.x > 0 && placed.x < width, "{} stands off the field", placed.id);
    }
    for (const Placement& placed : field_.role) {
        require(isUnit(placed.id), "{} is not a unit", placed.id);
        require(placed.x > 0 && placed.x < width, "{} stands off the field", placed.id);
    }
}

void LevelCheck::checkChain(const WaveChain& chain, Side side) {
    for (const Wave& wave : chain.waves) {
        for (const SpawnEntry& entry : wave.list) {
            require(isUnit(entry.unit), "{} is not a unit", entry.unit);
            // An enemy chain may bring monsters and bosses alone, a soldier chain neither.
            require(isEnemyUnit(entry.unit) == (side == Side::Enemy), "{} comes on the wrong side", entry.unit);
        }
        if (side == Side::Player && !wave.list.empty()) {
            // The last entry stands for the end of the wave. Its spawn time plus one tick may
            // equal the interval but not exceed it.
            require(spawnTime(wave.list.back().distance, wave.speed) + spawnTick <= wave.interval,
                    "a soldier wave outlasts its interval, which ends its chain");
        }
    }
}

void LevelCheck::checkTrigger(const WaveTrigger& trigger) {
    checkChain(trigger, trigger.isSoldier ? Side::Player : Side::Enemy);
    // The awaited number must be at least 1 and no more than the lineup has: waiting for 2 bosses
    // where one can come is a fault, and so is waiting for 0.
    const auto needs = [&](int number, std::string_view prefix) {
        require(number >= 1 && number <= count(prefix), "{} waits for {} {}, which it lacks", trigger.name, prefix,
                number);
    };
    switch (trigger.kind) {
    case TriggerKind::GameTime:
        break;
    case TriggerKind::MonsterKill:
        // A looping script keeps sending its waves, so the kills can pass the number in the
        // lineup; one monster in it is enough.
        return needs(script_.loop ? 1 : trigger.count, "monster");
    case TriggerKind::TowerDestroy:
        return needs(trigger.count, "towerEnemy");
    case TriggerKind::TowerHp:
        return needs(trigger.number, "towerEnemy");
    case TriggerKind::BaseHp:
    case TriggerKind::BaseDestroy:
        // Both castle events need just one enemy castle in the lineup.
        return needs(1, "baseEnemy");
    case TriggerKind::BossHp:
        return needs(trigger.number, "boss");
    case TriggerKind::BossKill:
        return needs(trigger.count, "boss");
    }
}

void LevelCheck::checkMission(const Mission& mission) {
    const auto isTimedAttack = [&](const WaveTrigger& trigger) {
        // The attack must start before the time is up: one at 60 seconds doesn't count for a
        // mission of 60.
        return isHostile(trigger) && trigger.kind == TriggerKind::GameTime && trigger.seconds < mission.seconds;
    };
    const auto isOtherBoss = [&](const UnitId& unit) { return countsAsBoss(unit.name) && unit.name != mission.unit; };
    switch (mission.kind) {
    case MissionKind::DestroyEnemyBase:
        return require(count("baseEnemy") > 0, "has no enemy castle to destroy");
    case MissionKind::DefendInTime:
        return require(std::ranges::any_of(script_.specialEvent, isTimedAttack),
                       "has no timed attack to hold out against");
    case MissionKind::KillBosses:
        // Uses the strict count, because a boss that waits for a building to be hit may not come,
        // and the mission could then not be won.
        require(countSure(countsAsBoss) >= mission.count, "is not sure to bring {} bosses", mission.count);
        // If the mission names a boss, no other unit in the lineup may count as one.
        return require(mission.unit.empty() || std::ranges::none_of(lineup_.units(), isOtherBoss),
                       "can be won by slaying another boss than {}", mission.unit);
    case MissionKind::DestroyTowers:
    case MissionKind::DestroyTowersInTime:
        return require(count("towerEnemy") >= mission.count, "has fewer than {} enemy towers", mission.count);
    case MissionKind::NoTowerDestroyed:
    case MissionKind::ControlTowerHPRemain:
        // The first count includes the enemy's towers, so it must be the larger: 3 against 2
        // leaves the player one.
        return require(count("tower") > count("towerEnemy"), "gives the player no tower to protect");
    case MissionKind::KillEnemies:
    case MissionKind::KillThemAll:
    case MissionKind::KillWithMagic:
        // With a looping script the monsters don't run out, so their number in the lineup sets no
        // limit.
        return require(script_.loop || count("monster") >= mission.count, "has fewer than {} enemies", mission.count);
    case MissionKind::TrainSoldiers:
    case MissionKind::ControlThelossOfCertainSoledier:
        return require(isUnit(mission.unit), "{} is not a unit", mission.unit);
    default:
        break;
    }
}

} // namespace

std::vector<std::string> checkLevels(const Catalog& catalog) {
    std::vector<std::string> faults;
    for (const bool isElite : {false, true}) {
        for (const auto& [map, record] : catalog.levels.all(isElite)) {
            // A new object for each record, so no battlefield, script or lineup is carried over
            // from the level before.
            LevelCheck(catalog, record, isElite, faults).run();
        }
    }
    return faults;
}

} // namespace torvane::catalog
