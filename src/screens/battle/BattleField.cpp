/*
 * Sets up a battle's buildings and units from the layout and brings in more units later. Each unit
 * is created with the stretch of ground it may use, which depends on its side and on the game
 * mode. Buildings, enemies and the main hero are also reported to the progress strip. The player's
 * home is shared state: its position sets where heroes start and how far back they may go.
 */
#include "screens/battle/BattleField.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "battle/Battle.h"
#include "catalog/Catalog.h"
#include "catalog/UnitId.h"
#include "protocol/Progress.h"
#include "screens/battle/ProgressStrip.h"

namespace torvane {

using catalog::GameMode;

namespace {

/// The refresh points are whole numbers; a unit's bounds need not be.
battle::Bounds between(double left, double right) {
    return {left, right};
}

constexpr double heroLeftMargin = 100;
constexpr double heroStartByCastle = 300;
constexpr double heroStartByShip = 200;
constexpr double duelRightMargin = 400;
constexpr double bubbleWatchMs = 100;
constexpr double wellInView = -200;

/// Two teams meet in the middle of a short field.
bool isDuel(GameMode mode) {
    return mode == GameMode::PvpArena || mode == GameMode::PvpMine;
}

double enemyLeftMargin(GameMode mode) {
    constexpr double usual = 100;
    constexpr double inDuel = 500;
    constexpr double inTowerPush = 1000;
    if (isDuel(mode)) {
        return inDuel;
    }
    return mode == GameMode::DestroyTowerMode ? inTowerPush : usual;
}

} // namespace

BattleField::BattleField(battle::Battle& battle, ProgressStrip& strip, const catalog::Battlefield& layout,
                         const catalog::CastleLevels& opponent, double towerHpFactor)
    : points(layout.refreshPoint), battle_(battle), strip_(strip) {
    // Homes come first, because an allied hero in the layout takes `baseX()` as its left bound,
    // and that is 0 until `base` is set.
    for (const catalog::Placement& home : layout.base) {
        addHome(home, opponent);
    }
    for (const catalog::Placement& tower : layout.tower) {
        addTower(tower, opponent, towerHpFactor);
    }
    for (const catalog::Placement& unit : layout.role) {
        // Any id that contains neither word goes to `addSoldier`, which also takes the allied
        // heroes.
        if (contains(unit.id, "monster") || contains(unit.id, "boss")) {
            addEnemy(unit.id, unit.x);
        } else {
            addSoldier(unit.id, unit.x);
        }
    }
}

void BattleField::addHome(const catalog::Placement& placement, const catalog::CastleLevels& opponent) {
    battle::Home* home = createHome(battle_, placement.id, placement.x, opponent);
    if (!home) {
        return;
    }
    (home->isPlayerSide() ? base : enemyBase) = home;
    // A home without parts is the ship, as in `createMainHero`; it gets no place on the strip.
    if (home->info.parts) {
        strip_.addBuilding(*home);
    }
}

void BattleField::addTower(const catalog::Placement& placement, const catalog::CastleLevels& opponent,
                           double hpFactor) {
    // Whatever is not called a tower is raised as a barrier. It gets no health factor and is
    // entered neither on the strip nor in `enemyTowers`.
    if (!contains(placement.id, "tower")) {
        createBarrier(battle_, placement.id, placement.x, opponent);
    } else if (battle::Tower* tower = createTower(battle_, placement.id, placement.x, opponent, hpFactor)) {
        strip_.addBuilding(*tower);
        if (!tower->isPlayerSide()) {
            enemyTowers.emplace_back(tower);
        }
    }
}

catalog::CastleRecord BattleField::baseInfo() const {
    // If the player's home is a ship, the ship's own record counts, not the castle's.
    if (base) {
        return base->info;
    }
    const catalog::CastleLevels levels(battle_.progress().general.castleBaseList);
    return battle_.catalog().baseList.getBaseInfo("base", levels).value();
}

// With a right bound of 2000, the player's units may go to 1600 in a duel and to 2000 in the other
// modes.
double BattleField::frontier() const {
    return points.rightBound - (isDuel(battle_.gameMode) ? duelRightMargin : 0);
}

battle::Unit* BattleField::addEnemy(std::string_view id, std::optional<double> x) {
    // The margin keeps enemies off the left end: with a left camera bound of 0 they may come as
    // far as 100 as a rule, 500 in a duel and 1000 in `DestroyTowerMode`. This holds for a given x
    // as well.
    const battle::Bounds bounds =
        between(points.leftCameraBound + enemyLeftMargin(battle_.gameMode), points.rightCameraBound);
    battle::Unit* enemy = createEnemy(battle_, id, x.value_or(points.enemy), bounds);
    if (enemy) {
        strip_.addEnemy(*enemy);
    }
    return enemy;
}

battle::Unit* BattleField::addSoldier(std::string_view id, std::optional<double> x) {
    // "soldier3_level12" gives the name "soldier3" and level 12; plain "soldier3" has no level and
    // becomes level 1.
    const catalog::UnitId unit = catalog::UnitId::parse(id);
    if (!contains(id, "hero")) {
        return createSoldier(battle_, unit.name, unit.level.value_or(1), x.value_or(points.self),
                             between(points.leftBound, frontier()));
    }
    const catalog::HeroRecord* record = battle_.catalog().heroList.getNPCHeroInfo(unit.name);
    if (!record) {
        log::error("There is no ally \"{}\"", id);
        return nullptr;
    }
    // An allied hero may fall back to the player's home, while a soldier's left limit is the
    // field's `leftBound`.
    battle::Hero& ally = createHero(battle_, *record, x.value_or(points.self), {baseX(), frontier()});
    ally.isNPC = true;
    return &ally;
}

void BattleField::sayWhenSeen(battle::Unit& unit, std::string key) {
    // The timer fires once, so a unit that is not ready is given a new one and is looked at again
    // 100 ms later. A unit in view still waits while its action is none of the three. The callback
    // holds `this`, so the `BattleField` has to outlive the wait.
    battle_.timers().after(unit, bubbleWatchMs, [this, &unit, key = std::move(key)] {
        if (battle_.isObjInCamera(unit, wellInView) &&
            unit.isIn(battle::Action::Run, battle::Action::Stand, battle::Action::Attack)) {
            unit.say(key);
        } else {
            sayWhenSeen(unit, key);
        }
    });
}

battle::Hero& BattleField::createMainHero(const catalog::HeroRecord& record, std::optional<double> x) {
    const bool isByShip = base && !base->info.parts;
    // Beside a ship a given x is ignored. With the home at 150 the hero starts at 350 by a ship
    // and at 450 by a castle; with no home and no x, at 300.
    const double start = isByShip ? baseX() + heroStartByShip : x.value_or(baseX() + heroStartByCastle);
    battle::Hero& hero = createHero(battle_, record, start, {baseX() + heroLeftMargin, frontier()});
    // Replaces the hero's `limits` after creation, so they are the camera's bounds and not the
    // stretch from the home to the frontier that `createHero` was given.
    hero.limits = between(points.leftCameraBound, points.rightCameraBound);
    battle_.setMainHero(hero);
    strip_.setHero(hero);
    return hero;
}

} // namespace torvane
