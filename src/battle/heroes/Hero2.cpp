/*
 * Turns this hero's attacks into projectiles and areas that live in the battle apart from her.
 * Basic hits fire an image projectile, and castSkill reaches the skills through a table in button
 * order. The storm and the rain go on after their casting event, the first driven by its picture's
 * loops and the second by a timer, so each checks the hero's state again before it strikes.
 */
#include "battle/heroes/Hero2.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "battle/units/AttackMethods.h"

namespace torvane::battle {

namespace {

constexpr const char* effects = "spine/hero2/bullet.json";

constexpr int pierceTargets = 5;
constexpr double piercePush = 280;

constexpr int stormBlasts = 3;
constexpr double stormPace = 1.2;
constexpr double stormStunSeconds = 0.8;

constexpr int rainArrows = 10;
constexpr double rainIntervalMs = 30;
constexpr double rainGravity = 6.5;
constexpr int rainDegrees = 60;
constexpr int rainTargets = 3;

} // namespace

Hero2::Hero2(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double startX, Bounds bounds)
    : Hero(engine, battle, record, startX, bounds, {Action::Skill1, Action::Skill2, Action::Skill3}) {}

// Without a target the whole base step is skipped, so there is no sound, shake or arrow.
void Hero2::attackStart(const std::string& hitEffect) {
    if (hasAttackTarget()) {
        Hero::attackStart(hitEffect);
    }
}

void Hero2::comboHit(Strike strike, const std::string&) {
    using namespace attackMethods;
    attackType5(*this, imageProjectile(*this, info.bulletImage, muzzleOf(*this), lineNum), std::move(strike));
}

void Hero2::castSkill(int button) {
    constexpr std::array skills{&Hero2::piercingArrow, &Hero2::stunStorm, &Hero2::arrowRain};
    (this->*skills.at(button - 1))();
}

void Hero2::piercingArrow() {
    Strike strike = skillStrike(1, pierceTargets, {.state = Impact::State::Beated2, .stateparam = piercePush});
    strike.notRemoveEffect = true;
    // Only the reference to the object is kept; the callback given to flyStraight removes it.
    AttackObject& arrow = attackMethods::AnimatedProjectile(*this, effects, "skill1", pointAhead(150, -60)).object;
    arrow.launch(shapeOf("skill1"), {info.bulletSpeed * forward(), 0});
    arrow.arm(std::move(strike));
    arrow.flyStraight(lineNum, [&arrow] { arrow.remove(); });
}

void Hero2::stunStorm() {
    Battle& field = battle();
    ui::SkeletonObject& storm =
        field.createEffect(field.lane(lineNum), effectSource(effects), "skill2_start", position());
    storm.xScale = facing();
    // The storm belongs to the lane and may outlive the hero, hence the handle. The first
    // completion ends the opening and starts the loop; each later one strikes, until loops reaches
    // 3 or the hero is dead.
    storm.onComplete = [&field, &storm, hero = Handle(this)](int, int loops) {
        if (storm.currentAnimation(0) == "skill2_start") {
            field.layer(Layer::Halo).insert(storm);
            storm.timeScale = stormPace;
            storm.setAnimation(0, "skill2_loop", true);
            return;
        }
        const bool isHeroAlive = hero && !hero->isDead();
        if (isHeroAlive) {
            hero->stormBlast(storm.position());
        }
        if (!isHeroAlive || loops == stormBlasts) {
            storm.timeScale = 1;
            finishEffect(storm, "skill2_end");
        }
    };
}

void Hero2::stormBlast(Vec2 centre) {
    Strike strike = skillStrike(2, everyTarget, {.state = Impact::State::Stun, .stateparam = stormStunSeconds});
    // skillStrike marks its strikes as magic, which this skill undoes.
    strike.isMagic = false;
    strike.attackEffect = [source = effectSource(effects), mirror = -facing()](Role& struck) {
        ui::SkeletonObject& eddy =
            struck.battle().createEffect(struck, source, "skill2hit_loop", {0, 8}, {.loop = true, .loops = 3});
        eddy.xScale = mirror;
        eddy.toBack();
    };
    AttackObject::createArea(battle(), centre, shapeOf("skill2Boom"), std::move(strike));
}

void Hero2::arrowRain() {
    // The first arrow goes at once and the timer adds nine, making ten.
    shootRainArrow();
    battle().timers().every(
        *this, rainIntervalMs, [this] { shootRainArrow(); }, rainArrows - 1);
}

void Hero2::shootRainArrow() {
    // A reeling hero skips arrows, but the timer is not cancelled here, so later ones can still
    // fly after a quick recovery.
    if (isIn(Action::Beated, Action::Beated2, Action::Stun)) {
        return;
    }
    Random& random = battle().random();
    const int lane = random.between(1, 4);
    // A roll of 90 gives 90% of the bullet speed, and the angle varies by up to 5 degrees around
    // 60, so the arrows spread out.
    const double speed = info.bulletSpeed * random.between(80, 100) / 100;
    const double angle = toRadians(rainDegrees + random.between(-5, 5));
    Strike strike = skillStrike(3, rainTargets, {.state = Impact::State::None, .stateparam = 0});
    AttackObject& arrow = attackMethods::imageProjectile(*this, "fx1_2", pointAhead(10, -130), lane);
    arrow.launch(info.physics.attack, throwVelocity(forward(), speed, angle), {.gravityScale = rainGravity});
    arrow.arm(std::move(strike));
    arrow.fallTo(lane, [&arrow] { arrow.remove(); });
}

} // namespace torvane::battle
