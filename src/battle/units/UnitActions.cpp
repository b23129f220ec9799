// A unit's action state machine: what each action shows, and where its animation leads.

#include "battle/Battle.h"
#include "battle/Supply.h"
#include "battle/units/AttackMethods.h"
#include "battle/units/Unit.h"
#include "catalog/UnitId.h"

namespace torvane::battle {

namespace {

constexpr double dashSpeed = 800;
constexpr double dashCooldownMs = 5000;
constexpr double dashStunSeconds = 1;
constexpr double remarkChance = 60;
constexpr double remarkCooldownMs = 5000;
constexpr double blindAimDistance = 200;
constexpr double blindAimHeight = 50;
constexpr double corpseMs = 10;

} // namespace

// The gate for every change of action. A dead unit or one without an active body ignores the call,
// so late timers and callbacks cannot wake it. The state is set before the switch because
// keepPace() reads it, and some cases call playAction() again, as an attack without a target does
// to stand.
void Unit::playAction(Action action) {
    if (isDead() || !isBodyActive()) {
        return;
    }
    image.xScale = action == Action::RunBack ? -facing() : facing();
    // Whatever comes next ends a running dash, its hit area included. The Dash case makes a new
    // one afterwards.
    dashObj_.remove();
    state_ = action;
    switch (action) {
    case Action::Stand:
        return show("stand", true);
    case Action::Run:
    case Action::RunBack:
        show(isSneaking() && action == Action::Run ? "run_sneak" : "run", true);
        return keepPace();
    case Action::Attack:
        return attack();
    case Action::Dash:
        return dash();
    case Action::Defend:
        return show("fx_attack", true);
    case Action::Beated:
        return show("beated");
    case Action::Beated2:
        return show("beated2");
    case Action::Stun:
    case Action::Lose:
        return show("stun", true);
    case Action::ShowPose:
    case Action::Cheer:
        return show("win", action == Action::Cheer);
    case Action::Execute:
        return show("attack_ko");
    case Action::Die:
        return die();
    default:
        return;
    }
}

void Unit::show(std::string_view animation, bool loop) {
    image.setAnimation(0, animation, loop);
    // Whoever wants the unit to move must set the speed after this call, as running and dashing
    // do.
    setSpeed(0);
}

void Unit::setSpeed(double forwardSpeed) {
    if (body) {
        body->setVelocity({forwardSpeed * forward(), 0});
    }
}

void Unit::keepPace() {
    // A dash has its own speed and is left alone unless a slow lies on the unit; then it drops to
    // the slowed walking speed, for instance 50 for a record's 100 at a factor of 0.5.
    if (isIn(Action::Run) || (isIn(Action::Dash) && conditions.isSlowed())) {
        setSpeed(speed());
    } else if (isIn(Action::RunBack)) {
        setSpeed(-speed());
    }
}

void Unit::attack() {
    if (!hasAttackTarget()) {
        playAction(Action::Stand);
        return;
    }
    if (replaceAttack()) {
        return;
    }
    // Rolled before playAttack(), which picks the animation by it, and kept until the animation's
    // event builds the strike from it.
    attackRoll = setAttackObjInfo();
    const Role* target = attacksensor->getValidTarget(this);
    attackObjTarget = target ? target->position() : pointAhead(blindAimDistance, -blindAimHeight);
    playAttack();
}

bool Unit::replaceAttack() {
    // The flag is set on the first attack whatever the unit is, so an elite poses before its first
    // attack only. The pose's animation leads back to Stand, from where the behaviour can attack
    // again.
    if (std::exchange(showedPose_, true) || !catalog::isEliteVariant(name)) {
        return false;
    }
    playAction(Action::ShowPose);
    remark();
    return true;
}

void Unit::remark() {
    // The cooldown starts only if there was a text to show.
    if (say("bubble_" + name)) {
        bubbleCD_ = battle().timers().after(*this, remarkCooldownMs, [] {});
    }
}

void Unit::playAttack() {
    battle().playSound(info.audio.attack);
    if (!bubbleCD_.isActive() && battle().random().chance(remarkChance)) {
        remark();
    }
    const Impact::State impact = attackRoll.impact.state;
    const bool isStrong = attackRoll.isCritical() || impact == Impact::State::Stun || impact == Impact::State::Beated;
    show(isStrong ? "attack2" : "attack");
}

void Unit::dash() {
    dashed_ = battle().timers().after(*this, dashCooldownMs, [] {});
    attackRoll = setAttackObjInfo({.slow = Slow(), .state = Impact::State::Stun, .stateparam = dashStunSeconds});
    show("dush");
    // Must follow show(), which has just stopped the unit.
    setSpeed(dashSpeed);

    Strike charge = strike();
    charge.maxTargetNum = 1;
    // The area has no time limit. Going to Stand, after the one hit or at the animation's end, is
    // what removes it, through playAction().
    charge.onSpent = whileAlive([this] { playAction(Action::Stand); });
    dashObj_ = AttackObject::createArea(battle(), position(), info.physics.dash, std::move(charge), std::nullopt);
}

void Unit::die() {
    if (info.canBeExecuted) {
        battle().cancelAllRoleStand();
    }
    if (executeGuidance) {
        executeGuidance->isVisible = false;
    }
    battle().playSound(info.audio.die);
    conditions.cancelSlow();
    if (isBoss() && battle().missions.readyShowBossDieSPE()) {
        battle().slowAllAnimations();
        battle().view().cameraMoveToRole(x);
    }
    show("die");
    hideBloodBar();
    removeBody();
    // An enemy that dies with hit points left drops nothing.
    if (!isPlayerSide() && hp <= 0) {
        dropItems(*this);
    }
}

void Unit::onAnimationComplete(std::string_view animation) {
    // The prefix also covers attack_ko, so an execution ends in Stand too. A stun is missing
    // because its timer ends it.
    const bool isMove = animation.starts_with("attack") || animation.starts_with("beated") ||
                        animation.starts_with("skill") || animation == "dush";
    if (isDead()) {
        // Put off by a timer because this runs inside a callback of the image, which belongs to
        // the unit being removed.
        battle().timers().after(*this, corpseMs, [this] { remove(); });
    } else if (isMove || (animation == "win" && !battle().isGameOver())) {
        playAction(Action::Stand);
    }
}

void Unit::onAnimationEvent(const SkeletonEvent& event) {
    if (event.name == "attackStart") {
        playAttackEventSound();
        attackStart(event.text);
    }
}

void Unit::playAttackEventSound() {
    battle().playSound(image.currentAnimation(0) == "attack3" ? info.audio.attack2Event : info.audio.attackEvent);
}

void Unit::attackStart(const std::string& hitEffect) {
    attackMethods::attackByType(*this, hitEffect);
}

} // namespace torvane::battle
