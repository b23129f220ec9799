/*
 * Gives attacks a physical form: a node whose body reports contacts, and a strike that says what a
 * contact does. An object is created bare, launched to get its body, and only then armed or given
 * another contact callback, because callbacks are stored on the body. A contact goes through
 * onTouching to attackClick, which asks mayHit, records the target, shows the effect and then
 * heals or damages. The recorded targets serve both to refuse repeated hits and to remove the
 * object once it is used up.
 */
#include "battle/AttackObject.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "catalog/GameData.h"
#include "ui/Placement.h"
#include "ui/Special.h"

namespace torvane::battle {

namespace {

constexpr double straightRange = 1200;
// Y grows downward, so the top of the field is negative and landing means y has reached the line's
// value or more.
constexpr double fieldTop = -600;
constexpr double repelDistance = 100;

} // namespace

Strike Strike::of(const catalog::AttackStats& stats, double power, const AttackRoll& roll) {
    return {.power = power,
            .attackStyle = stats.attackStyle,
            .otherIdTable = stats.otherIdTable,
            .maxTargetNum = stats.maxTargetNum,
            .roll = roll};
}

// The roll is fixed rather than thrown: no critical hit, no slowing, and a knock-back of the same
// distance each time.
Strike Strike::repelling(catalog::Side victims, double power) {
    return {.power = power,
            .otherIdTable = {victims},
            .maxTargetNum = everyTarget,
            .roll = {.impact = {Impact::State::Allbeated, repelDistance}},
            .isNoLimitAttackObj = true};
}

AttackObject& AttackObject::create(Battle& battle, Group& layer, Vec2 position) {
    return layer.addAt<AttackObject>(position, battle);
}

AttackObject& AttackObject::createArea(Battle& battle, Vec2 position, std::string_view shape, Strike strike,
                                       std::optional<double> lifetimeMs) {
    AttackObject& area = create(battle, battle.layer(Layer::Unseen), position);
    area.launch(shape);
    area.arm(std::move(strike));
    if (lifetimeMs) {
        battle.timers().after(area, *lifetimeMs, [&area] { area.remove(); });
    }
    return area;
}

void AttackObject::launch(std::string_view shape, Vec2 velocity, BodyOptions options) {
    battle_.addBody(*this, shape, options).setVelocity(velocity);
    followFlight();
}

void AttackObject::arm(Strike strike) {
    strike_ = std::move(strike);
    onTouching([this](Role& target) { attackClick(target); });
}

// The body has one contact callback, which arm, onTouching and onStopped each replace. This clears
// whichever was set last; the strike and its recorded targets remain.
void AttackObject::disarm() {
    body->onContact = nullptr;
}

void AttackObject::onTouching(std::function<void(Role&)> touched) {
    body->onContact = [touched = std::move(touched)](ContactPhase phase, Node& other) {
        if (auto* role = dynamic_cast<Role*>(&other); role && phase == ContactPhase::Began && !role->isDead()) {
            touched(*role);
        }
    };
}

void AttackObject::onStopped(std::function<void()> stopped) {
    body->onContact = [this, stopped = std::move(stopped)](ContactPhase phase, Node& other) {
        const auto* role = dynamic_cast<const Role*>(&other);
        if (phase == ContactPhase::Began && (role ? !role->isDead() : battle_.isFocusPoint(other))) {
            stopped();
        }
    };
}

void AttackObject::fallTo(int lineNum, std::function<void()> landed) {
    fly([this, lineNum] { return y >= catalog::groundLineY(lineNum); }, std::move(landed));
}

// Reads the body's velocity, so launch must come first. At 600 points a second the limit is 1000 *
// 1200 / 600 = 2000 ms; the floor of 1 avoids dividing by zero for a vertical shot.
void AttackObject::flyStraight(int lineNum, std::function<void()> ended) {
    const double endMs = battle_.timeMs() + 1000 * straightRange / std::max(1.0, std::abs(body->velocity().x));
    fly([this, lineNum,
         endMs] { return y >= catalog::groundLineY(lineNum) || y < fieldTop || battle_.timeMs() > endMs; },
        std::move(ended));
}

void AttackObject::halt() {
    flight_.disconnect();
    body->setVelocity({});
    body->setGravityScale(0);
    rotation = 0;
}

void AttackObject::spin(double degreesPerSecond) {
    isSpinning_ = true;
    body->setAngularVelocity(degreesPerSecond);
}

void AttackObject::fly(std::function<bool()> isOver, std::function<void()> ended) {
    flight_ = battle_.onFrame.connect(*this, [this, isOver = std::move(isOver), ended = std::move(ended)] {
        if (isOver()) {
            // Halting comes before the callback, so a new flight begun in the callback is not
            // stopped by it.
            halt();
            ended();
        } else {
            followFlight();
        }
    });
}

void AttackObject::followFlight() {
    // Without horizontal speed the last rotation is kept.
    if (const Vec2 velocity = body->velocity(); !isSpinning_ && velocity.x != 0) {
        rotation = ui::pointRotation(velocity, {});
    }
}

bool AttackObject::mayHit(const Role& target) const {
    if (!strike_.otherIdTable.contains(target.id) &&
        !(strike_.healIdTable && strike_.healIdTable->contains(target.id))) {
        return false;
    }
    // An unlimited strike skips both the target cap and the repeat check, but a role still in
    // Beated falls through to them, so it is not hurled again in mid-flight by the same object.
    if (strike_.isNoLimitAttackObj && !target.isIn(Action::Beated)) {
        return true;
    }
    // Targets that have since gone still count towards the cap, as their handles stay in the list.
    return std::ssize(attackTargets_) < strike_.maxTargetNum &&
           std::ranges::find(attackTargets_, &target, &Handle<Role>::get) == attackTargets_.end();
}

void AttackObject::attackClick(Role& target) {
    if (!mayHit(target)) {
        return;
    }
    attackTargets_.emplace_back(target);
    if (isBoomerang) {
        ui::Special::changeBodyRotation(*body);
    }
    if (!target.isBuilding() || strike_.notIgnoreBuilding) {
        if (strike_.attackEffect) {
            strike_.attackEffect(target);
        } else {
            showHitEffect(target, strike_.attackEffectType);
        }
    }
    // mayHit let this target through, so if it is not in otherIdTable it is in healIdTable. A role
    // in both is damaged. A building is not healed, yet it uses up a target.
    if (!strike_.otherIdTable.contains(target.id)) {
        if (!target.isBuilding()) {
            target.cured(strike_.power);
        }
    } else if (!battle_.allRoleStand()) {
        const AttackRoll& roll = strike_.roll;
        // A power of 40 with a style factor of 1.5 and a crit of 2 makes 120. onDamage gets this
        // same figure.
        const double damage =
            strike_.power * catalog::getAttackParam(strike_.attackStyle, target.defendStyle) * roll.crit;
        target.damaged({damage, roll.impact, roll.slow, roll.isCritical(), strike_.isMagic});
        callIfSet(strike_.onDamage, damage);
    }
    // With notRemoveEffect a full object stays, and mayHit turns further roles away unless the
    // strike is unlimited. onSpent runs before the removal, while the object is still in place.
    if (std::ssize(attackTargets_) == strike_.maxTargetNum && !strike_.notRemoveEffect) {
        callIfSet(strike_.onSpent);
        remove();
    }
}

// Solves sin(2 * angle) = distance * gravity / speed², with gravity converted to points. A ratio
// of 0.5 gives asin 30 degrees, so 15; a ratio above 1 is out of reach and is cut to 1, which
// gives 45.
double launchAngle(Battle& battle, double distance, double speed, double gravityScale) {
    const double gravity = gravityScale * battle.world().gravity().y * PhysicsWorld::pointsPerUnit;
    return std::asin(std::min(1.0, std::abs(distance) * gravity / (speed * speed))) / 2;
}

// The sign of `forward` picks the side, and the minus makes the throw rise, as y grows downward.
Vec2 throwVelocity(int forward, double speed, double angle) {
    return {forward * speed * std::cos(angle), -speed * std::sin(angle)};
}

} // namespace torvane::battle
