/*
 * Gives the bosses their own attack rhythm and skills on top of Unit. SkilledBoss counts its
 * attacks and asks for a skill in place of some; the boss's playAction then shows it, and an event
 * of that animation creates the damage. Boss1 and Boss3 build their skill blows with skillStrike
 * and add a fresh roll to each, while Boss2 has no such skill and leaves its moves to the dash
 * rules.
 */
#include "battle/units/Bosses.h"

#include <fmt/format.h>

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "battle/units/AI.h"
#include "battle/units/AttackMethods.h"
#include "catalog/GameData.h"

namespace torvane::battle {

namespace {

constexpr int skillPeriod = 3;
constexpr const char* boss1Effects = "spine/bosses/boss1_bullet.json";
constexpr int pillarStrikes = 8;
constexpr double pillarStrikeMs = 300;
constexpr int pillarPowerDivisor = 3;
constexpr int spikePowerDivisor = 5;

} // namespace

void SkilledBoss::act() {
    if (!ai::isFree(*this)) {
        return;
    }
    const bool hasTarget = ai::checkTargets(*this);
    const bool isPastBound = ai::distancePastBound(*this) > 0;
    // The count starts at 1 and grows only when an attack really starts, so attacks 3, 6 and 9 are
    // skills. Without an attack the boss stands if it has a target or is past its bound; it is not
    // sent back.
    if (hasTarget &&
        attackWhenReady(cooldownFactor(), attackTime_ % skillPeriod == 0 ? Action::Skill : Action::Attack)) {
        ++attackTime_;
    } else if (const Action next = hasTarget || isPastBound ? Action::Stand : Action::Run; !isIn(next)) {
        playAction(next);
    }
}

Strike SkilledBoss::skillStrike(int powerDivisor, const ui::SkeletonSource& effects, std::string hitAnimation) const {
    // The share is rounded down, so a power of 100 divided by 3 gives 33. The roll is left for the
    // caller to set at each strike.
    Strike strike = Strike::of(info, std::floor(info.power / powerDivisor), {});
    strike.maxTargetNum = everyTarget;
    strike.attackEffect = [effects, hitAnimation = std::move(hitAnimation)](Role& struck) {
        struck.battle().createEffect(struck, effects, hitAnimation);
    };
    return strike;
}

void Boss1::playAction(Action action) {
    if (action != Action::Skill) {
        Unit::playAction(action);
    } else if (!isDead()) {
        // One number decides both whether it speaks and what it says: 1 to 3 pick a line, 4 and 5
        // leave it silent.
        if (const int die = battle().random().between(1, 5); die <= 3) {
            say(fmt::format("bubble_boss1skill_{}", die));
        }
        show("skill");
    }
}

double Boss1::cooldownFactor() const {
    return hpShare() < 0.5 ? 0.5 : 1;
}

void Boss1::attackStart(const std::string& hitEffect) {
    // The skill does not change the boss's state, so the animation has to tell the two attacks
    // apart.
    if (image.currentAnimation(0) == "skill") {
        battle().createEffect(battle().layer(Layer::Front), effectSource(boss1Effects), "skill_5", pointAhead(0, -200));
        if (!noSkillDamage) {
            castPillar();
        }
    } else if (hasAttackTarget()) {
        attackMethods::attackType7(*this, boss1Effects, hitEffect);
    }
}

void Boss1::castPillar() {
    Battle& field = battle();
    const Vec2 spot = pointAhead(field.random().between(100, 500));
    const ui::SkeletonSource effects = effectSource(boss1Effects);
    ui::SkeletonObject& pillar =
        field.createEffect(field.lane(field.random().between(1, 4)), effects, "skill_loop", spot, {.loop = true});
    pillar.xScale = facing();

    // The pillar owns the timers, so it goes on striking when the boss is dead.
    const auto strikeOnce = [&field, spot, strike = skillStrike(pillarPowerDivisor, effects, "skill_hit"),
                             chances = dice()]() mutable {
        strike.roll = chances.roll(field.random());
        AttackObject::createArea(field, spot, "b1skill", strike);
    };
    field.timers().every(pillar, pillarStrikeMs, strikeOnce, pillarStrikes);
    // Eight strikes at 300 ms make 2400 ms; blowMs on top gives the last area its time before the
    // pillar ends.
    field.timers().after(pillar, pillarStrikes * pillarStrikeMs + AttackObject::blowMs,
                         [&pillar] { finishEffect(pillar, "skill_end"); });
}

void Boss2::act() {
    if (ai::isFree(*this)) {
        ai::dashMove2(*this, ai::checkTargets(*this));
    }
}

void Boss2::playAttack() {
    Unit::playAttack();
    // Tested after Unit::playAttack, so that the animation is that of the new attack. Half of the
    // attack2 blows come with a line.
    if (const int die = battle().random().between(1, 4); die <= 2 && image.currentAnimation(0) == "attack2") {
        say(fmt::format("bubble_boss2skill_{}", die));
    }
}

void Boss2::dash() {
    say("bubble_boss2skill_3");
    Unit::dash();
}

void Boss3::playAction(Action action) {
    Unit::playAction(action);
    // The state is checked too, so the skill shows only if the base class took the action.
    if (action == Action::Skill && isIn(Action::Skill)) {
        show("skill");
    }
}

void Boss3::onAnimationEvent(const SkeletonEvent& event) {
    if (isIn(Action::Skill)) {
        castSpikes();
    } else {
        Unit::onAnimationEvent(event);
    }
}

void Boss3::castSpikes() {
    const int lane = battle().random().between(1, 4);
    const Vec2 spot(pointAhead(battle().random().between(300, 600)).x, catalog::groundLineY(lane));
    const ui::SkeletonSource effects = effectSource("spine/bosses/boss3_skill.json");
    ui::SkeletonObject& spikes = battle().createEffect(battle().lane(lane), effects, "skill", spot);
    spikes.xScale = facing();
    // Each event strikes with a roll of its own. whileAlive covers a boss that is gone, and isDead
    // one that has died but still exists; unlike Boss1's pillar, the spikes then do no more harm.
    spikes.onEvent = whileAlive([this, spot, effects](int, const SkeletonEvent&) {
        if (!isDead()) {
            Strike strike = skillStrike(spikePowerDivisor, effects, "skillhit");
            strike.roll = setAttackObjInfo();
            AttackObject::createArea(battle(), spot, "b3skill", std::move(strike));
        }
    });
}

} // namespace torvane::battle
