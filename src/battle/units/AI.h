#pragma once

namespace torvane::battle {
class Unit;
}

/// The rules by which a unit chooses its next action. None of them moves it: the action does.
namespace torvane::battle::ai {

/// What is left of the attack interval of a unit in a rage.
inline constexpr double rageCooldownFactor = 0.5;

/// False once the battle is decided, when the unit takes its winning or losing pose.
bool checkForGameover(Unit& unit);

/// It stands or runs, either way: nothing holds it.
bool isFree(const Unit& unit);

/// Prunes the unit's sensor. True when a target is ahead of it and in reach.
bool checkTargets(Unit& unit);

/// How far it stands past its forward bound; negative short of it.
double distancePastBound(const Unit& unit);

/// How far it stands ahead of its rear bound.
double distanceFromHome(const Unit& unit);

/// Whether a living enemy stands close enough beyond the unit's bound to be worth leaving it for.
bool checkGuardArea(const Unit& unit);

// The behaviours, for a unit that is free. `hasTarget` is what checkTargets answered.

/// Advances to its bound, holds it, and fights what it meets.
void commonMove(Unit& unit, bool hasTarget);

/// The same, but it turns back when it has slipped past every enemy.
void sneakMove(Unit& unit, bool hasTarget);

/// Attacks twice as often below half health.
void rageMove(Unit& unit, bool hasTarget);

/// Charges from afar, backs off to charge again, and knows no bound.
void dashMove(Unit& unit, bool hasTarget);

/// Charges when it happens to have the distance.
void dashMove2(Unit& unit, bool hasTarget);

/// Attacks without a cooldown. It also moves a unit that is defending.
void defenderMove(Unit& unit, bool hasTarget);

/// Heals when it has a patient, and otherwise follows the army.
void curerMove(Unit& unit, bool hasPatient);

void boomMove(Unit& unit, bool hasTarget);

/// Keeps the enemy's front at the end of its reach.
void hitAndRunAI(Unit& unit, bool hasTarget);

/// Once wounded, it fights from behind its own front.
void standBackAI(Unit& unit, bool hasTarget);

/// Keeps the nearest target at the end of its reach.
void heroAutoAI(Unit& unit, bool hasTarget);

} // namespace torvane::battle::ai
