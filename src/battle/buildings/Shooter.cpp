/*
 * Shoots arrows from a skeleton mounted on a building, in two steps. update finds a target, rolls
 * the dice and starts the attack animation; that animation's attackStart event then calls
 * attackType2, which picks its target afresh and launches an arrow with the stored roll. The
 * sensor's handle is also the switch: standDown removes the sensor, and both steps check for it
 * first.
 */
#include "battle/buildings/Shooter.h"

#include "battle/Battle.h"
#include "battle/units/AttackMethods.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace torvane::battle {

namespace {

constexpr double sensorHalfHeight = 200;
constexpr int arrowLane = 4;

} // namespace

Shooter::Shooter(Engine& engine, Role& building, const catalog::ShooterRecord& record, Vec2 offset,
                 std::string bulletJson)
    : Group(engine),
      image(building.battle().createSkeleton(*this, record)),
      building_(building),
      info_(record),
      offset_(offset),
      bulletJson_(std::move(bulletJson)) {
    Battle& battle = building.battle();
    // The range is rolled once and kept, so two shooters with the same record can reach to
    // different distances.
    const int attackRange = battle.random().between(record.attackRange.low, record.attackRange.high);
    attacksensor_ =
        AttackSensor::create(battle, building.position(), {attackRange, sensorHalfHeight}, opposite(building.side()));
    image.setAnimation(0, "stand", true);
    image.onComplete = [this](int track, int) {
        if (track == 0 && image.currentAnimation(0).starts_with("attack")) {
            image.setAnimation(0, "stand", true);
        }
    };
    image.onEvent = [this](int track, const SkeletonEvent& event) {
        if (track == 0 && event.name == "attackStart" && attacksensor_ &&
            info_.attackType == catalog::AttackType::StraightShoot) {
            attackType2();
        }
    };
    battle.onFrame.connect(*this, [this] { update(); });
}

void Shooter::update() {
    Battle& battle = building_.battle();
    if (!attacksensor_ || battle.isGameOver()) {
        return;
    }
    attacksensor_->dropLost();
    if (attacksensor_->first() && !attacked_.isActive()) {
        // The roll is made before the arrow exists, because it chooses the animation. It is kept
        // so that the muzzle and the strike agree with what is shown.
        roll_ = AttackDice(info_).roll(battle.random());
        image.setAnimation(0, building_.isTower && roll_.isCritical() ? "attack2" : "attack", false);
        attacked_ = battle.timers().after(*this, info_.attackCD * 1000, [] {});
    }
}

void Shooter::attackType2() {
    // The target can be gone by the time the arrow is loosed. Then nothing flies, but the cooldown
    // is still spent.
    const Role* target = attacksensor_->getValidTarget();
    if (!target) {
        return;
    }
    Battle& battle = building_.battle();
    const Vec2 muzzle =
        building_.position() + offset_ + toVec2(roll_.isCritical() ? info_.bulletOffset2 : info_.bulletOffset);
    // The aim is at where the target stands now, raised by aimHeight, with no lead for its
    // movement.
    const Vec2 way = target->pointAhead(0, -attackMethods::aimHeight) - muzzle;
    Strike strike = Strike::of(info_, info_.power, roll_);
    AttackObject& arrow = AttackObject::create(battle, battle.lane(arrowLane), muzzle);
    // The picture comes before arm, because addPicture may give the strike its hit effect and arm
    // takes the strike away.
    addPicture(arrow, strike);
    arrow.xScale = way.x > 0 ? -1 : 1;
    // Scales the way to the length of bulletSpeed: (300, 400) is 500 long, so a speed of 1000
    // gives (600, 800). The floor of 1 prevents a division by zero when muzzle and target
    // coincide.
    arrow.launch(info_.bulletPhysics, way * (info_.bulletSpeed / std::max(1.0, way.length())));
    arrow.arm(std::move(strike));
    arrow.fallTo(arrowLane, [&arrow] { arrow.remove(); });
}

void Shooter::addPicture(AttackObject& arrow, Strike& strike) const {
    Battle& battle = building_.battle();
    // The record's own skeleton comes first and is the only choice with a hit effect. Next comes
    // the building's arrow, and last a still image.
    if (!info_.bulletJson.empty()) {
        const ui::SkeletonSource source{info_.bulletJson, info_.imageInfo};
        battle.createEffect(arrow, source, "bullet", {}, {.loop = true});
        strike.attackEffect = [&battle, source](Role& struck) {
            const Vec2 point = struck.pointAhead(battle.random().between(10, 50), -attackMethods::aimHeight);
            battle.createEffect(battle.lane(struck.lineNum), source, "hitfx", point);
        };
    } else if (!bulletJson_.empty()) {
        battle.createEffect(arrow, {bulletJson_, info_.imageInfo}, "attack", {}, {.loop = true});
    } else {
        arrow.add<Image>(engine().resources().atlas(info_.imageInfo), info_.bulletImage);
    }
}

} // namespace torvane::battle
