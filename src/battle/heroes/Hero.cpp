/*
 * Drives what the heroes have in common on top of Unit: the decisions in update, the action
 * changes in playAction, and the strikes that animation events release. Starting an attack or a
 * skill only sets up sound, impact and animation; the damage comes later, when onAnimationEvent
 * maps the event to attackStart, castSkill or executeBlow. Subclasses supply the effects and the
 * table that ties each skill button to an action. The battle's freeze for the execute move is
 * shared state, which update and runToExecute consult and onAnimationComplete ends.
 */
#include "battle/heroes/Hero.h"

#include <fmt/format.h>

#include "battle/Battle.h"
#include "battle/units/AI.h"
#include "battle/units/AttackMethods.h"

namespace torvane::battle {

using enum Action;

namespace {

constexpr std::array comboAnimations{"attack", "attack2", "attack3"};
constexpr double finisherPowerFactor = 1.5;
constexpr double finisherPush = 30;
constexpr double finisherShake = 5;
constexpr int npcSkillPeriod = 6;
constexpr double lowHpShare = 0.3;
constexpr double fadeMs = 500;

/// Distances to the victim: the prompt shows between `nearest` and `farthest`, and the blow is struck within `reach`.
struct ExecuteRange {
    double nearest;
    double reach;
    double farthest = 530;
};
constexpr ExecuteRange meleeExecute{30, 200};
constexpr ExecuteRange rangedExecute{230, 500};
constexpr double executeWatchMs = 100;
constexpr double executeDamage = 9999;
constexpr double executeShake = 15;
constexpr double executeLingerMs = 1500;

// Drops the halo while the aura slot is at level 0. It works on a copy, so Unit is built without
// the halo and the hero's own record stays whole.
catalog::UnitRecord withUnlockedAura(const catalog::HeroRecord& record) {
    catalog::UnitRecord unit = record;
    if (record.skillLevel[catalog::auraSlot] <= 0) {
        unit.halo.reset();
    }
    return unit;
}

} // namespace

Hero::Hero(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double startX, Bounds bounds,
           SkillActions skills)
    : Unit(engine, battle, withUnlockedAura(record), startX, bounds),
      isNPC(isBoss()),
      record_(record),
      skills_(skills) {
    wield(image);
    battle.outfits().dress(image, fmt::format("{}.{}", name, weaponLetter()));
    Hero::playAction(Stand);
}

bool Hero::isMainHero() const {
    return battle().mainHero() == this;
}

bool Hero::hasSkill(int button) const {
    constexpr std::array slots{catalog::firstSkillSlot, catalog::secondSkillSlot, catalog::thirdSkillSlot};
    return record_.skillLevel[slots.at(button - 1)] > 0;
}

// A living NPC may cast from any state, a player-led hero only from the four listed. Unlocking is
// not tested here, so replaceAttack asks hasSkill first.
bool Hero::skill(int button) {
    if (isDead() || !(isNPC || isIn(Stand, Run, RunBack, Attack))) {
        return false;
    }
    playAction(skills_.at(button - 1));
    return true;
}

void Hero::steer(Action action) {
    if (!isIn(Beated, Beated2, Stun, Cheer, Lose, Skill1, Skill2, Skill3, Die)) {
        battle().isHeroInControl = true;
        playAction(action);
    }
}

void Hero::releaseControl() {
    battle().isHeroInControl = false;
    // The run towards an execute victim must survive a released touch, hence the test of its
    // timer.
    if (!isAuto && isIn(Run, RunBack) && !runIn_.isActive()) {
        playAction(Stand);
    }
}

bool Hero::canExecute(const Unit& enemy) const {
    const ExecuteRange range = isRanged() ? rangedExecute : meleeExecute;
    const double distance = distanceAhead(enemy.x);
    // Both limits are exclusive: a melee hero qualifies at a distance of 31, but not at 30 or 530.
    return !isIn(Stun, Beated, Beated2) && distance > range.nearest && distance < range.farthest;
}

void Hero::runToExecute() {
    playAction(Run);
    runIn_.cancel();
    // The victim is looked up again at each tick, since the mark or the freeze may end during the
    // run; either case stops the watch without a blow.
    runIn_ = battle().timers().every(*this, executeWatchMs, [this] {
        const Unit* victim = battle().executeBoss();
        if (!victim || !battle().allRoleStand()) {
            runIn_.cancel();
        } else if (distanceAhead(victim->x) < (isRanged() ? rangedExecute : meleeExecute).reach) {
            runIn_.cancel();
            playAction(Execute);
        }
    });
}

void Hero::update() {
    if (!ai::checkForGameover(*this)) {
        return;
    }
    moveAttackSensorAndHalo();
    if (battle().allRoleStand()) {
        // During the freeze only the main hero may keep running, as runToExecute needs.
        if (!isMainHero() && isIn(Run, RunBack)) {
            playAction(Stand);
        }
        return;
    }
    if (isPlayerLed() && limits) {
        x = std::clamp(x, limits->left, limits->right);
    }
    // The exchange comes last, so the flag is set only once the hp share is below 0.3, and the
    // line is said once per hero.
    if (isPlayerLed() && hpShare() < lowHpShare && !std::exchange(hpAlert_, true)) {
        say(name + "dyingBubble");
    }
    const bool hasTarget = ai::checkTargets(*this);
    if (!(battle().isHeroInControl && isMainHero())) {
        move(hasTarget);
    }
}

void Hero::move(bool hasTarget) {
    if ((isAuto || isNPC) && ai::isFree(*this)) {
        ai::heroAutoAI(*this, hasTarget);
    } else if (hasTarget && isIn(Stand)) {
        attackWhenReady();
    }
}

void Hero::playAction(Action action) {
    if (isDead()) {
        return;
    }
    // Anything but an attack or the standing between blows breaks the combo, so the next attack is
    // the first hit again.
    if (action != Stand && action != Attack) {
        comboNum_ = 1;
    }
    Unit::playAction(action);
    if (action == Skill1 || action == Skill2 || action == Skill3) {
        playSkill(action);
    }
}

void Hero::playSkill(Action action) {
    if (const int die = battle().random().between(1, 4); die <= 2) {
        say(fmt::format("{}SkillBubble{}", name, die));
    }
    // Relies on Skill1, Skill2 and Skill3 being consecutive: Skill3 gives index 2 and shows
    // "skill3".
    const int index = static_cast<int>(action) - static_cast<int>(Skill1);
    battle().playSound(std::array{info.audio.skill1, info.audio.skill2, info.audio.skill3}[index]);
    show(fmt::format("skill{}", index + 1));
}

// Turns an NPC's 6th, 12th and every further sixth attack into a skill, taken in rotation. The
// number advances even past a locked skill (1, 2, 3, then 3 % 3 + 1 = 1), and when all three are
// locked the result is false.
bool Hero::replaceAttack() {
    if (!isNPC || ++npcAttackTimes_ % npcSkillPeriod != 0) {
        return false;
    }
    for (int tries = 0; tries < skillCount; ++tries) {
        if (const int button = std::exchange(npcSkillNum_, npcSkillNum_ % skillCount + 1); hasSkill(button)) {
            return skill(button);
        }
    }
    return false;
}

void Hero::playAttack() {
    const bool isFinisher = comboNum_ == std::ssize(comboAnimations);
    if (isFinisher) {
        attackRoll.impact = {Impact::State::Allbeated, finisherPush};
    }
    battle().playSound(isFinisher && !info.audio.attack2.empty() ? info.audio.attack2 : info.audio.attack);
    show(comboAnimations[comboNum_ - 1]);
    // The number advances as the animation starts, so at the hit event it already belongs to the
    // next attack. That is why attackStart recognises the finisher by its animation.
    comboNum_ = isFinisher ? 1 : comboNum_ + 1;
}

void Hero::onAnimationEvent(const SkeletonEvent& event) {
    // While executing, every event counts as a blow, whatever its name; elsewhere only
    // "attackStart" has an effect.
    if (isIn(Execute)) {
        if (Unit* victim = battle().executeBoss(); victim && !victim->isDead()) {
            executeBlow(*victim, event);
        }
    } else if (event.name != "attackStart") {
        return;
    } else if (isIn(Attack)) {
        attackStart(event.text);
    } else if (const auto skill = std::ranges::find(skills_, state()); skill != skills_.end()) {
        // The position in the table gives the button, which can differ from the action's number:
        // in Hero1's table Skill3 gives button 2.
        castSkill(static_cast<int>(skill - skills_.begin()) + 1);
    }
}

void Hero::attackStart(const std::string& hitEffect) {
    const bool isFinisher = image.currentAnimation(0) == comboAnimations.back();
    if (isFinisher && isPlayerLed()) {
        battle().screenShake2(finisherShake);
    }
    playAttackEventSound();
    comboHit(Strike::of(info, attackPower() * (isFinisher ? finisherPowerFactor : 1), attackRoll), hitEffect);
}

void Hero::comboHit(Strike strike, const std::string& hitEffect) {
    attackMethods::attackType1(*this, std::move(strike), hitEffect);
}

void Hero::executeBlow(Unit& victim, const SkeletonEvent&) {
    dealExecuteBlow(victim);
}

void Hero::dealExecuteBlow(Unit& victim, Impact impact) {
    victim.damaged({.amount = executeDamage, .impact = impact, .isCrit = true});
    battle().screenShake2(executeShake);
}

void Hero::onAnimationComplete(std::string_view animation) {
    if (isDead()) {
        if (!isPlayerLed()) {
            battle().timers().tween(*this, {.time = fadeMs, .alpha = 0, .onComplete = [this] { remove(); }});
        }
        return;
    }
    if (isIn(Execute)) {
        battle().timers().after(*this, executeLingerMs, [this, victim = Handle(battle().executeBoss())] {
            // The freeze ends only if the same victim is still marked, so an old timer cannot
            // cancel a later mark.
            if (victim.get() == battle().executeBoss()) {
                battle().cancelAllRoleStand();
            }
        });
    }
    Unit::onAnimationComplete(animation);
}

void Hero::die() {
    battle().playSound(info.audio.die);
    conditions.cancelSlow();
    if (isPlayerLed()) {
        battle().slowAllAnimations();
        battle().endGame(Outcome::Lose);
    } else {
        removeBody();
    }
    show("die");
    hideBloodBar();
}

Strike Hero::skillStrike(int button, int maxTargetNum, const AttackOverrides& overrides) const {
    const std::array params{&record_.skill1Params, &record_.skill2Params, &record_.skill3Params};
    // The first of the button's parameters is the power. Magic is the default, which a skill may
    // clear on the result.
    Strike strike = Strike::of(info, params.at(button - 1)->front(), setAttackObjInfo(overrides));
    strike.maxTargetNum = maxTargetNum;
    strike.isMagic = true;
    return strike;
}

std::string Hero::shapeOf(std::string_view skill) const {
    return fmt::format("{}_{}", info.physics.role, skill);
}

char Hero::weaponLetter() const {
    return static_cast<char>('a' + std::clamp(record_.equipInfo.wuqi.quality, 1, catalog::maxQuality) - 1);
}

void Hero::wield(ui::SkeletonObject& skeleton) const {
    skeleton.changeItem("hero_weapon_a", fmt::format("hero_weapon_{}", weaponLetter()));
}

std::function<void(Role&)> Hero::hitLook(const std::string& file, std::string animation, int loops) const {
    // The facing is captured when the strike is made, so the effect does not need the hero to be
    // there at the hit.
    return [source = effectSource(file), animation = std::move(animation), loops, mirror = -facing()](Role& struck) {
        struck.battle().createEffect(struck, source, animation, {}, {.loop = loops > 1, .loops = loops}).xScale =
            mirror;
    };
}

} // namespace torvane::battle
