/*
 * Gives this hero three skills and a flurry for the execute move. The wave and the blast are
 * released by castSkill at their animation's event, whereas the rage begins at once in playAction.
 * The rage timer is shared state: while it is active, the attack cooldown is divided and canBeated
 * answers No.
 */
#include "battle/heroes/Hero1.h"

#include "battle/Battle.h"

namespace torvane::battle {

namespace {

constexpr const char* effects = "spine/hero1/hero1_bullet.json";

constexpr double waveSpeed = 900;
constexpr double waveHittingMs = 450;
constexpr int waveTargets = 3;
constexpr double wavePush = 80;

constexpr int rageTrack = 2;
constexpr double rageHealMs = 1000;
constexpr int rageHeals = 4; ///< After the one at its start.

constexpr int blastTargets = 20;
constexpr double blastStunSeconds = 1.5;
constexpr double blastShake = 10;

/// One more than an execute blow takes, so that the victim lives to see the last.
constexpr double hpBeforeFlurryBlow = 10000;
constexpr double flurryPush = 10;

} // namespace

// Buttons 2 and 3 are crossed: button 2 plays Skill3, the rage, and button 3 plays Skill2, the
// blast.
Hero1::Hero1(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double startX, Bounds bounds)
    : Hero(engine, battle, record, startX, bounds, {Action::Skill1, Action::Skill3, Action::Skill2}) {}

double Hero1::attackcd() const {
    // The second parameter is a divisor, so a value of 2 halves the cooldown.
    return Hero::attackcd() / (rage_.isActive() ? record().skill2Params.at(1) : 1);
}

void Hero1::playAction(Action action) {
    if (isDead()) {
        return;
    }
    // stunBlast gives its area no duration, so the area is taken away here when the next action
    // begins.
    stunBlast_.remove();
    Hero::playAction(action);
    if (action == Action::Skill2) {
        battle().screenShake2(blastShake);
    } else if (action == Action::Skill3) {
        beginRage();
    }
}

void Hero1::castSkill(int button) {
    if (button == 1) {
        bladeWave();
    } else if (button == 3) {
        stunBlast();
    }
}

void Hero1::bladeWave() {
    AttackObject& wave = AttackObject::create(battle(), battle().lane(lineNum), pointAhead(160, 10));
    wave.xScale = facing();
    battle().createEffect(wave, effectSource(effects), "hero_bullet", {0, -72}, {.onDone = [&wave] { wave.remove(); }});

    Strike strike = skillStrike(1, waveTargets, {.state = Impact::State::Beated2, .stateparam = wavePush});
    strike.notRemoveEffect = true;
    strike.attackEffect = hitLook(effects, "hitfx", 3);
    wave.launch(shapeOf("skill1"), {waveSpeed * forward(), 0});
    wave.arm(std::move(strike));
    battle().timers().after(wave, waveHittingMs, [&wave] { wave.disarm(); });
}

void Hero1::beginRage() {
    const auto heal = [this] { cured(record().skill2Params.front()); };
    image.setAnimation(rageTrack, "skill3_loop", true);
    heal();
    // A second cast cancels the first timer, so the heals of two rages do not overlap. One rage
    // heals five times: at once, then four times at steps of one second.
    rage_.cancel();
    rage_ = battle().timers().every(*this, rageHealMs, heal, rageHeals,
                                    [this] { image.setAnimation(rageTrack, "skill3_end", false); });
}

void Hero1::stunBlast() {
    Strike strike = skillStrike(3, blastTargets, {.state = Impact::State::Stun, .stateparam = blastStunSeconds});
    stunBlast_ =
        AttackObject::createArea(battle(), pointAhead(0, -50), shapeOf("skill2"), std::move(strike), std::nullopt);
}

void Hero1::executeBlow(Unit& victim, const SkeletonEvent& event) {
    if (event.text != "end") {
        // Only the blow marked "end" skips this refill, so that one can kill.
        victim.hp = hpBeforeFlurryBlow;
    }
    dealExecuteBlow(victim, {Impact::State::Allbeated, flurryPush});
}

} // namespace torvane::battle
