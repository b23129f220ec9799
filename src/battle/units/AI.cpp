/*
 * Picks the next action for a unit that is free, with one rule set per manner of fighting.
 * Positions become signed distances along the unit's own direction, so the same comparisons serve
 * both sides. checkTargets runs first, because the move functions take its answer as their second
 * argument; they then ask the unit to attack, run, run back or stand. Nothing is remembered here
 * between calls, but the action a unit is in often decides what the same distances lead to.
 */
#include "battle/units/AI.h"

#include "battle/Battle.h"
#include "battle/units/Unit.h"

namespace torvane::battle::ai {

using enum Action;

namespace {

constexpr double boundSlack = 50; ///< This far past its bound a unit is still at it.
constexpr double boundTurnBack = 60;
constexpr double meleeGuardDepth = 520;
constexpr double rangedGuardDepth = 760;
constexpr double noEnemyDistance = 999;
constexpr double dashNear = 400;
constexpr double dashFar = 500;
constexpr double dashHomeZone = 500;
constexpr double kiteHomeZone = 300;
constexpr double kiteSlack = 50;
constexpr double curerHomeZone = 100;
constexpr double rageHpShare = 0.5;
constexpr double standBackHpShare = 0.6;
constexpr double standBackDistance = 300;
constexpr double standBackHomeZone = 400;

/// Plays an action, unless the unit is at it already.
void keep(Unit& unit, Action action) {
    if (!unit.isIn(action)) {
        unit.playAction(action);
    }
}

/// Plays an action if the unit is in one given state.
void change(Unit& unit, Action from, Action to) {
    if (unit.isIn(from)) {
        unit.playAction(to);
    }
}

bool isPastBound(const Unit& unit, double margin = 0) {
    return distancePastBound(unit) > margin;
}

double distanceToEnemyFront(const Unit& unit) {
    const Unit* front = unit.battle().frontOf(opposite(unit.side()));
    return front ? unit.distanceAhead(front->x) : noEnemyDistance;
}

/// Whether there are enemies, and the unit has left them all behind.
bool checkEnemyForSneaker(const Unit& unit) {
    // The test for an empty list matters: none_of is true of no enemies, and the sneaker would
    // then turn back. An enemy 60 ahead makes the answer false, one 40 ahead does not, and
    // sneaking enemies are left out.
    const std::vector<Unit*> enemies = unit.battle().unitsOf(opposite(unit.side()));
    return !enemies.empty() && std::ranges::none_of(enemies, [&](const Unit* enemy) {
        return !enemy->isSneaking() && unit.distanceAhead(enemy->x) > boundSlack;
    });
}

void attackOrWait(Unit& unit, double cooldownFactor = 1) {
    if (!unit.attackWhenReady(cooldownFactor)) {
        keep(unit, Stand);
    }
}

/// Attacks, or waits without breaking off a retreat.
void attackOrHalt(Unit& unit) {
    if (!unit.attackWhenReady()) {
        change(unit, Run, Stand);
    }
}

void sallyOut(Unit& unit) {
    if (unit.isIn(Stand)) {
        unit.showMood(Mood::Surprise);
        unit.playAction(Run);
    }
}

/// The gap between the two limits keeps a unit from trembling at its bound.
void returnToBound(Unit& unit) {
    // At 55 past the bound neither branch applies: a standing unit stays, and one running back
    // goes on until it is at 50.
    if (!isPastBound(unit, boundSlack)) {
        keep(unit, Stand);
    } else if (isPastBound(unit, boundTurnBack)) {
        keep(unit, RunBack);
    }
}

/// Advances, and paces at its bound.
void advanceAndPace(Unit& unit) {
    if (!isPastBound(unit)) {
        keep(unit, Run);
    } else if (checkGuardArea(unit)) {
        change(unit, Stand, Run);
    } else if (isPastBound(unit, boundSlack)) {
        keep(unit, RunBack);
    } else {
        change(unit, RunBack, Stand);
    }
}

/// Advances, and stands at its bound.
void advanceAndHold(Unit& unit) {
    if (!isPastBound(unit) || checkGuardArea(unit)) {
        keep(unit, Run);
    } else {
        keep(unit, isPastBound(unit, boundSlack) ? RunBack : Stand);
    }
}

/// False when the enemy's front is not at a dash's distance.
bool dashInWindow(Unit& unit, double distance) {
    // Both ends are excluded, so 400 and 500 give false. Inside, the answer is true even when the
    // dash is not ready, which keeps the callers from choosing another move.
    if (distance <= dashNear || distance >= dashFar) {
        return false;
    }
    if (unit.canDash()) {
        unit.playAction(Dash);
    } else {
        change(unit, Stand, Run);
    }
    return true;
}

void attackOrBackOff(Unit& unit, double distance) {
    // With a low range of 200 the unit backs off from an enemy at 140 but not at 160. A refused
    // attack changes nothing, so a retreat goes on until the next attack is ready.
    if (distance > unit.info.attackRange.low - kiteSlack || distanceFromHome(unit) <= kiteHomeZone) {
        unit.attackWhenReady();
    } else {
        keep(unit, RunBack);
    }
}

void checkBoundForCurer(Unit& unit, bool hasPatient) {
    if (hasPatient) {
        attackOrHalt(unit);
    } else if (checkGuardArea(unit)) {
        const Unit* front = unit.battle().frontOf(unit.side());
        // A curer joins a sally only from a stand or while its own front is ahead of it; otherwise
        // it keeps the action it has.
        if (unit.isIn(Stand) || (front && unit.distanceAhead(front->x) > 0)) {
            keep(unit, Run);
        }
    } else {
        keep(unit, isPastBound(unit, boundSlack) ? RunBack : Stand);
    }
}

} // namespace

bool checkForGameover(Unit& unit) {
    const std::optional<Outcome> outcome = unit.battle().isGameOver();
    if (unit.isIn(Cheer, Lose)) {
        return false;
    }
    // An abandoned battle counts as undecided here, so no unit poses for it.
    if (!outcome || outcome == Outcome::Abandon) {
        return true;
    }
    // Both sides share this test: after a defeat, false == false makes an enemy cheer, and false
    // == true makes a player's unit lose.
    unit.playAction((outcome == Outcome::Win) == unit.isPlayerSide() ? Cheer : Lose);
    unit.hideBloodBar();
    return false;
}

bool isFree(const Unit& unit) {
    return unit.isIn(Stand, Run, RunBack);
}

bool checkTargets(Unit& unit) {
    unit.attacksensor->dropLost();
    return unit.attacksensor->getValidTarget(&unit) != nullptr;
}

double distancePastBound(const Unit& unit) {
    return -unit.distanceAhead(unit.isPlayerSide() ? unit.rightBound : unit.leftBound);
}

double distanceFromHome(const Unit& unit) {
    return -unit.distanceAhead(unit.isPlayerSide() ? unit.leftBound : unit.rightBound);
}

bool checkGuardArea(const Unit& unit) {
    const catalog::AttackType type = unit.info.attackType;
    const bool isMelee = type == catalog::AttackType::CloseCombat || type == catalog::AttackType::Defender;
    const auto isInArea = [&](const Unit* enemy) {
        // The unit's own place cancels out, which leaves how far the enemy is beyond the bound: 30
        // short of it with an enemy 130 ahead gives -30 + 130 = 100.
        const double depth = distancePastBound(unit) + unit.distanceAhead(enemy->x);
        return depth > boundSlack && depth <= (isMelee ? meleeGuardDepth : rangedGuardDepth) && enemy->hp > 0 &&
               !enemy->isSneaking();
    };
    return unit.isOnGuard && std::ranges::any_of(unit.battle().unitsOf(opposite(unit.side())), isInArea);
}

void commonMove(Unit& unit, bool hasTarget) {
    if (hasTarget) {
        attackOrWait(unit);
    } else if (!isPastBound(unit)) {
        keep(unit, Run);
    } else if (checkGuardArea(unit)) {
        // Only a standing unit sallies, so the surprise shows once per sally. A unit that is
        // running back is not turned round here.
        sallyOut(unit);
    } else {
        returnToBound(unit);
    }
}

void sneakMove(Unit& unit, bool hasTarget) {
    if (hasTarget) {
        // A retreat is not broken off for an attack.
        if (!unit.isIn(RunBack)) {
            attackOrHalt(unit);
        }
    } else if (!isPastBound(unit)) {
        // A retreat goes on, even short of the bound, until an enemy is more than 50 ahead again
        // or none is left.
        if (!unit.isIn(RunBack) || !checkEnemyForSneaker(unit)) {
            keep(unit, Run);
        }
    } else if (checkGuardArea(unit)) {
        sallyOut(unit);
    } else if (checkEnemyForSneaker(unit)) {
        keep(unit, RunBack);
    } else {
        returnToBound(unit);
    }
}

void rageMove(Unit& unit, bool hasTarget) {
    const bool isRaging = unit.hpShare() < rageHpShare;
    if (isRaging) {
        unit.enrage();
    }
    if (hasTarget) {
        attackOrWait(unit, isRaging ? rageCooldownFactor : 1);
    } else {
        advanceAndPace(unit);
    }
}

void dashMove(Unit& unit, bool hasTarget) {
    const double distance = distanceToEnemyFront(unit);
    if (!hasTarget) {
        // At 400 or less a unit that is running back goes on doing so, until the dash window
        // opens. Having no enemy counts as 999, so the unit runs forward.
        if (!dashInWindow(unit, distance) && (unit.isIn(Stand) || distance >= dashFar)) {
            keep(unit, Run);
        }
    } else if (!unit.canDash() || distanceFromHome(unit) <= dashHomeZone || distance > dashNear) {
        // It fights on without a dash ready, without room behind it or with the front beyond 400.
        // Otherwise, say with the front at 150 and home 700 back, it gives up the attack to win a
        // run-up.
        attackOrHalt(unit);
    } else if (!unit.isIn(RunBack)) {
        unit.showMood(Mood::Surprise);
        unit.playAction(RunBack);
    }
}

void dashMove2(Unit& unit, bool hasTarget) {
    if (hasTarget) {
        attackOrHalt(unit);
    } else if (!dashInWindow(unit, distanceToEnemyFront(unit))) {
        // The dash window is tried before the bound, so the unit may also charge from beyond it.
        advanceAndPace(unit);
    }
}

void defenderMove(Unit& unit, bool hasTarget) {
    if (!hasTarget) {
        advanceAndHold(unit);
    } else if (unit.isIn(Stand, Run)) {
        unit.playAction(Attack);
    }
}

void curerMove(Unit& unit, bool hasPatient) {
    if (isPastBound(unit)) {
        checkBoundForCurer(unit, hasPatient);
    } else if (hasPatient && distanceFromHome(unit) > curerHomeZone) {
        unit.attackWhenReady();
    } else {
        change(unit, Stand, Run);
    }
}

void boomMove(Unit& unit, bool hasTarget) {
    if (hasTarget) {
        unit.showMood(Mood::Surprise);
        unit.playAction(Attack);
    } else {
        advanceAndPace(unit);
    }
}

void hitAndRunAI(Unit& unit, bool hasTarget) {
    const double distance = distanceToEnemyFront(unit);
    if (hasTarget) {
        attackOrBackOff(unit, distance);
    } else if (distance < 0) {
        keep(unit, RunBack);
    } else {
        advanceAndHold(unit);
    }
}

void standBackAI(Unit& unit, bool hasTarget) {
    if (unit.hpShare() > standBackHpShare) {
        commonMove(unit, hasTarget);
        return;
    }
    const Unit* front = unit.battle().frontOf(unit.side());
    const double home = -distanceFromHome(unit);
    double toPost = front ? unit.distanceAhead(front->x) - standBackDistance : home;
    // Keeps the post off the rear bound. At 500 from home with the front 20 ahead, toPost is -280,
    // which is below -500 + 400, so it becomes -500 + 300 = -200 and the unit runs back. Without a
    // front, toPost equals home and this limit sets the post.
    if (toPost < home + standBackHomeZone) {
        toPost = home + standBackDistance;
    }
    if (toPost < 0) {
        keep(unit, RunBack);
        return;
    }
    // Ends a retreat at the post. Without it, a unit with no target and its post at most 50 ahead
    // would keep running back.
    change(unit, RunBack, Stand);
    if (hasTarget) {
        attackOrWait(unit);
    } else if (toPost > boundSlack) {
        keep(unit, Run);
    }
}

void heroAutoAI(Unit& unit, bool hasTarget) {
    if (hasTarget) {
        attackOrBackOff(unit, unit.distanceAhead(unit.attacksensor->nearestAhead(unit)->x));
    } else {
        advanceAndHold(unit);
    }
}

} // namespace torvane::battle::ai
