/*
 * Casts this hero's hits and skills as objects placed on the field. A probe runs ahead to find
 * where the bolt should fall, the rain drops timed strikes on random lanes, and the zone pulses at
 * one fixed spot. Bolt and rain share spell, which ties an attack object to its picture, so that
 * the end of the picture removes the object. Probe, rain and zone each test that the hero is alive
 * before they start a new strike.
 */
#include "battle/heroes/Hero4.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "battle/units/AttackMethods.h"
#include "catalog/GameData.h"

namespace torvane::battle {

namespace {

constexpr double probeSpeed = 2000;
constexpr double probeMs = 3000; ///< Enough to cross the longest battlefield.
constexpr double boltDepth = 10; ///< Below the hero's feet.
constexpr double boltLead = 50;
constexpr int boltTargets = 2;

constexpr std::array rainAnimations{"skill1", "skill1b", "skill1c"};
constexpr int rainStrikes = 12;
constexpr double rainIntervalMs = 160;
constexpr int rainTargets = 5;
constexpr Slow rainSlow{1, 0.6};

constexpr double zoneDistance = 340;
constexpr int zonePulses = 10;
constexpr double zonePulseMs = 500;

} // namespace

// Button 1 plays Skill2 and button 2 plays Skill1; button 3 keeps its number.
Hero4::Hero4(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double startX, Bounds bounds)
    : Hero(engine, battle, record, startX, bounds, {Action::Skill2, Action::Skill1, Action::Skill3}) {}

void Hero4::comboHit(Strike strike, const std::string&) {
    using namespace attackMethods;
    aimAgain(*this);
    attackType5(*this, AnimatedProjectile(*this, info.bulletImage, "attack", muzzleOf(*this)).object,
                std::move(strike));
}

void Hero4::castSkill(int button) {
    constexpr std::array skills{&Hero4::sendProbe, &Hero4::strikeRain, &Hero4::pulseZone};
    (this->*skills.at(button - 1))();
}

AttackObject& Hero4::spell(std::string_view animation, Vec2 spot, int lane,
                           std::function<void(AttackObject&)> onEvent) {
    AttackObject& object = AttackObject::create(battle(), battle().lane(lane), spot);
    ui::SkeletonObject& picture = battle().createEffect(object, effectSource(info.bulletImage), animation, {},
                                                        {.onDone = [&object] { object.remove(); }});
    picture.xScale = -facing();
    // Every event of the picture runs the caller's function, which lets rainStrike arm its object
    // in step with the animation; bolt gives none and arms at once.
    picture.onEvent = [&object, onEvent = std::move(onEvent)](int, const SkeletonEvent&) {
        callIfSet(onEvent, object);
    };
    return object;
}

void Hero4::sendProbe() {
    // The probe carries an empty strike and serves only to detect; its duration ends it if it
    // meets nothing.
    AttackObject& probe = AttackObject::createArea(battle(), pointAhead(0, boltDepth), shapeOf("skill2"), {}, probeMs);
    probe.body->setVelocity({probeSpeed * forward(), 0});
    probe.onTouching([&probe, hero = Handle(this)](Role&) {
        if (hero && !hero->isDead()) {
            hero->bolt(probe.x);
        }
        probe.remove();
    });
}

void Hero4::bolt(double probeX) {
    Strike strike = skillStrike(1, boltTargets);
    strike.notRemoveEffect = true;
    // With the probe at x 800, the bolt falls at 850 where forward() is 1 and at 750 where it is
    // -1.
    AttackObject& lightning = spell("skill2_end", {probeX + boltLead * forward(), y + boltDepth}, lineNum);
    lightning.launch(shapeOf("skill2"));
    lightning.arm(std::move(strike));
}

void Hero4::strikeRain() {
    rainStrike();
    // Eleven more follow the first, so the twelve strikes span 11 * 160 = 1760 ms.
    battle().timers().every(
        *this, rainIntervalMs, [this] { rainStrike(); }, rainStrikes - 1);
}

void Hero4::rainStrike() {
    if (isDead()) {
        return;
    }
    Random& random = battle().random();
    const int lane = random.between(2, 4);
    // Only x comes from the point ahead; y is the ground of the random lane, not of the hero's
    // own.
    const Vec2 spot(pointAhead(random.between(150, 550)).x, catalog::groundLineY(lane));
    Strike strike = skillStrike(2, rainTargets, {.slow = rainSlow});
    spell(random.pick(rainAnimations), spot, lane, [strike, shape = shapeOf("skill1")](AttackObject& shard) {
        shard.launch(shape);
        shard.arm(strike);
    });
}

void Hero4::pulseZone() {
    Battle& field = battle();
    // Fixed at the cast, so that the pulses stay with the picture when the hero moves.
    const Vec2 centre = pointAhead(zoneDistance);
    ui::SkeletonObject& zone = field.createEffect(field.layer(Layer::Halo), effectSource(info.bulletImage),
                                                  "skill3_loop", centre, {.loop = true});
    zone.xScale = -facing();
    const auto pulse = [this, centre] {
        if (!isDead()) {
            Strike strike = skillStrike(3, everyTarget);
            strike.attackEffect = hitLook(info.bulletImage, "skill3_d");
            AttackObject::createArea(battle(), centre, shapeOf("skill3"), std::move(strike));
        }
    };
    field.timers().every(*this, zonePulseMs, pulse, zonePulses);
    // The picture waits for ten pulses, 5000 ms, and then for the last area's blow time before it
    // closes. The hero's death stops the strikes but does not shorten this wait.
    field.timers().after(zone, zonePulses * zonePulseMs + AttackObject::blowMs,
                         [&zone] { finishEffect(zone, "skill3_end"); });
}

} // namespace torvane::battle
