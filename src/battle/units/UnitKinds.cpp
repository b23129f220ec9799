/*
 * Holds the kinds of unit that differ from the plain fighter. Each keeps the base's frame loop and
 * action states and replaces single steps: what the sensor accepts, how act() chooses, or what the
 * attack does once its animation reaches the event. Sensor filters are set in the constructors,
 * after the base has created the sensor. Areas and timers that a kind starts itself are tied to
 * the unit's end in its own code.
 */
#include "battle/units/UnitKinds.h"

#include "battle/Battle.h"
#include "battle/units/AI.h"
#include "battle/units/AttackMethods.h"
#include "catalog/UnitId.h"

namespace torvane::battle {

using catalog::RoleType;

namespace {

constexpr double revealMs = 10;
constexpr double shieldDamageFactor = 0.7;
constexpr double explosionMs = 770;
constexpr double throwingDistance = 1300;
constexpr double lifeSteal = 0.3;
constexpr int whirlwindTargets = 4;
constexpr double rammingFactor = 100;

bool isSneakersPrey(const Role& role) {
    const RoleType type = role.roleType;
    if (type == RoleType::GroundShooter || type == RoleType::Building || type == RoleType::Curer ||
        type == RoleType::MonsterCreater) {
        return true;
    }
    // These fight from a distance although their records make them melee units.
    const std::string kind = catalog::baseMonsterName(role.name);
    return (kind == "monster24" || kind == "monster32") && !role.isDead();
}

} // namespace

Sneaker::Sneaker(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double startX, Bounds bounds)
    : Unit(engine, battle, record, startX, bounds) {
    body->setFixtures(battle.shapes().get("sneakBody"));
    // The filter also acts: the first prey it sees ends the sneaking. As the flag falls inside
    // sneakOver(), that same prey is then accepted, while anything else was refused until now.
    attacksensor->accepts = [this](const Role& role) {
        if (isSneaking_ && isSneakersPrey(role)) {
            sneakOver();
        }
        return !isSneaking_;
    };
    // The base constructor already played this, but before the members of this class existed; now
    // the run can be chosen by them.
    playAction(Action::Run);
}

void Sneaker::act() {
    if (isSneaking_ && ai::distancePastBound(*this) >= 0) {
        sneakOver(Action::Stand);
    }
    if (ai::isFree(*this)) {
        ai::sneakMove(*this, ai::checkTargets(*this));
    }
}

void Sneaker::sneakOver(std::optional<Action> action) {
    // The flag changes at once because the sensor's filter reads it right after the call. Shape
    // and action follow 10 ms later, outside that filter, and the unit may have died by then.
    isSneaking_ = false;
    battle().timers().after(*this, revealMs, [this, action] {
        if (isDead()) {
            return;
        }
        if (action) {
            playAction(*action);
        }
        body->setFixtures(battle().shapes().get(info.physics.role));
    });
}

Curer::Curer(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double startX, Bounds bounds)
    : Unit(engine, battle, record, startX, bounds) {
    attacksensor->accepts = [](const Role& role) { return !role.isBuilding(); };
}

void Curer::act() {
    if (ai::isFree(*this)) {
        checkTargetsForCurer();
        ai::curerMove(*this, static_cast<bool>(cureTarget_));
    }
}

// Keeps the present target while it is in range, not behind, and either wounded or the front unit.
// Otherwise the first wounded or front unit in the list is taken, and only a nearer wounded one
// ahead replaces it: with an unhurt front unit at 300 and wounded ones at 200 and 250, the one at
// 200 wins.
void Curer::checkTargetsForCurer() {
    // Must come first, since the loop below follows the handles without checking them.
    attacksensor->dropLost();
    const std::vector<Handle<Role>>& friends = attacksensor->inRangeTargets;
    const Role* front = battle().frontOf(side());
    const auto isWounded = [](const Role& role) { return role.hp < role.maxHp(); };
    if (std::ranges::count(friends, cureTarget_) > 0 && distanceAhead(cureTarget_->x) >= 0 &&
        (isWounded(*cureTarget_) || cureTarget_.get() == front)) {
        return;
    }
    cureTarget_ = {};
    for (const Handle<Role>& candidate : friends) {
        const double distance = distanceAhead(candidate->x);
        const bool isBetter = cureTarget_
                                  ? isWounded(*candidate) && distance >= 0 && distance < distanceAhead(cureTarget_->x)
                                  : isWounded(*candidate) || candidate.get() == front;
        if (isBetter) {
            cureTarget_ = candidate;
        }
    }
}

void Curer::attackStart(const std::string&) {
    // The target was chosen before the animation began and may be gone by its event.
    if (cureTarget_) {
        cureTarget_->cured(attackPower());
    }
}

double Defender::damageFactor() const {
    // Behind the shield, a hit of 100 counts as 70 before other factors.
    return Unit::damageFactor() * (isDefending_ ? shieldDamageFactor : 1);
}

void Defender::act() {
    if (ai::isFree(*this) || isIn(Action::Defend)) {
        // Refreshed only while the unit is free or defending; in between it keeps its last value.
        isDefending_ = isIn(Action::Defend);
        ai::defenderMove(*this, ai::checkTargets(*this));
    }
}

void Defender::onAnimationComplete(std::string_view animation) {
    if (animation.starts_with("attack")) {
        // Set here as well, so that the shield counts before the next act().
        isDefending_ = true;
        playAction(Action::Defend);
    } else {
        Unit::onAnimationComplete(animation);
    }
}

void Bomber::act() {
    if (ai::isFree(*this) && !hasExploded_) {
        ai::boomMove(*this, ai::checkTargets(*this));
    }
}

void Bomber::playAttack() {
    // Brings the damage factor to 0 from the moment the attack starts, so hits no longer hurt it
    // before the blast.
    defendParam = 0;
    Unit::playAttack();
}

void Bomber::attackStart(const std::string& hitEffect) {
    hasExploded_ = true;
    Strike blast = strike();
    blast.attackEffectType = hitEffect;
    AttackObject::createArea(battle(), position(), info.physics.attack, std::move(blast), explosionMs);
    // The unit leaves after the same 770 ms that the blast is given. It sets the dead state itself
    // and bypasses die(), so there is no death animation and no drop.
    battle().timers().after(*this, explosionMs, [this] {
        state_ = Action::Die;
        hp = 0;
        removeBody();
        remove();
    });
}

void Thrower::act() {
    if (ai::isFree(*this)) {
        // It also attacks without a target while near its left bound: with a bound of 0, up to x =
        // 1300.
        ai::commonMove(*this, ai::checkTargets(*this) || x <= leftBound + throwingDistance);
    }
}

void Berserker::attackStart(const std::string& hitEffect) {
    Strike blow = strike();
    if (attackRoll.isCritical()) {
        blow.maxTargetNum = whirlwindTargets;
    }
    // Each report of damage heals 30 percent of it, 60 for 200. The guard is needed because a blow
    // can land after its owner's death.
    blow.onDamage = whileAlive([this](double damage) { cured(damage * lifeSteal); });
    attackMethods::attackType1(*this, std::move(blow), hitEffect);
}

Juggernaut::Juggernaut(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double startX, Bounds bounds)
    : Unit(engine, battle, record, startX, bounds),
      specialAttackObj_(AttackObject::createArea(battle, position(), "m28as",
                                                 Strike::repelling(opposite(side()), attackPower()), std::nullopt)) {
    attacksensor->accepts = [](const Role& role) { return role.isBase || role.isTower; };
}

void Juggernaut::moveAttackSensorAndHalo() {
    Unit::moveAttackSensorAndHalo();
    if (specialAttackObj_) {
        specialAttackObj_->setPosition(position());
    }
}

void Juggernaut::attackStart(const std::string& hitEffect) {
    // Only the ramming blow is multiplied, a power of 50 giving 5000; the area that goes along
    // with the unit keeps the plain power.
    attackMethods::attackType1(*this, Strike::of(info, attackPower() * rammingFactor, attackRoll), hitEffect);
}

void Juggernaut::die() {
    // The area is no child of the unit and would stay behind on the field.
    specialAttackObj_.remove();
    Unit::die();
}

DoomCannon::DoomCannon(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double startX, Bounds bounds)
    : Unit(engine, battle, record, startX, bounds) {
    attacksensor->accepts = [](const Role& role) { return role.isBase; };
}

void DoomCannon::attackStart(const std::string& hitEffect) {
    // Holds the battle and not the cannon, which may be gone when the shot lands.
    const auto rumble = [&field = battle()] {
        field.playSound("cannonBoom");
        field.screenShake(6);
    };
    // A draw of 300 shifts the range by -300, so shots land at varying points short of the full
    // range.
    const double shortfall = battle().random().between(260, 360);
    attackMethods::attackType9(*this, hitEffect, {.rangeOffset = -shortfall, .pictureScale = 2, .onBlast = rumble});
}

void Wraith::attackStart(const std::string&) {
    attackMethods::attackType11(*this);
}

} // namespace torvane::battle
