/*
 * Defines three area skills for this hero, picked by button in castSkill. The axe stuns where it
 * lands, the pulse handles both sides in one strike, and the ward acts through a callback instead
 * of a strike. The callbacks copy what they need, so none of them refers back to the hero.
 */
#include "battle/heroes/Hero3.h"

#include "battle/Battle.h"
#include "battle/units/AttackMethods.h"

namespace torvane::battle {

namespace {

constexpr const char* effects = "spine/hero3/hero_bullet.json";

constexpr double axeSpeed = 900;
constexpr double axeGravity = 4.8;
constexpr int axeTargets = 20;
constexpr double axeStunSeconds = 1;
constexpr double axeShake = 10;

} // namespace

// Button 1 plays Skill2 and button 2 plays Skill1, so the shape names follow the action's number
// while skillStrike takes the button's.
Hero3::Hero3(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double startX, Bounds bounds)
    : Hero(engine, battle, record, startX, bounds, {Action::Skill2, Action::Skill1, Action::Skill3}) {}

void Hero3::castSkill(int button) {
    constexpr std::array skills{&Hero3::throwAxe, &Hero3::mendingPulse, &Hero3::ward};
    (this->*skills.at(button - 1))();
}

void Hero3::throwAxe() {
    battle().playSound(info.audio.skill2Event);
    Strike blast = skillStrike(1, axeTargets, {.state = Impact::State::Stun, .stateparam = axeStunSeconds});
    blast.isMagic = false;

    const attackMethods::AnimatedProjectile axe(*this, effects, "skill2_start", pointAhead(150, -60));
    wield(axe.picture);
    // In flight the axe has a shape but no strike; it is armed only on landing, once it has the
    // blast's shape.
    axe.object.launch("hero3_skill2", {axeSpeed * forward(), 0}, {.gravityScale = axeGravity});
    axe.object.fallTo(lineNum, [axe, blast, ground = y, shape = shapeOf("skill2boom")] {
        axe.object.y = ground;
        axe.finish("skill2_end");
        axe.object.battle().screenShake2(axeShake);
        axe.object.launch(shape);
        axe.object.arm(blast);
    });
}

void Hero3::mendingPulse() {
    Strike pulse = skillStrike(2, everyTarget, {.slow = Slow(), .state = Impact::State::None, .stateparam = 0});
    // The hero's own side is listed for healing, so one strike can serve both friends and foes.
    pulse.healIdTable = {side()};
    pulse.attackEffect = [source = effectSource(effects), own = side()](Role& touched) {
        Battle& field = touched.battle();
        field.createEffect(field.lane(touched.lineNum), source, touched.side() == own ? "skill1_w" : "skill1_d",
                           touched.position());
    };
    AttackObject::createArea(battle(), position(), shapeOf("skill1"), std::move(pulse));
}

void Hero3::ward() {
    AttackObject& circle = AttackObject::createArea(battle(), position(), shapeOf("skill3"), {});
    circle.onTouching([seconds = record().skill3Params.front(), source = effectSource(effects)](Role& touched) {
        // Touched roles that are not units, such as towers, are passed over.
        if (auto* unit = dynamic_cast<Unit*>(&touched)) {
            unit->conditions.ward(seconds, source);
        }
    });
}

} // namespace torvane::battle
