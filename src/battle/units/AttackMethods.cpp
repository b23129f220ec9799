/*
 * Turns an attack event of a unit into attack objects: a melee area, a straight or lobbed shot, a
 * thrown monster or a haunting effect. attackByType refreshes the aim where the attack uses one
 * and hands over to the matching function. A projectile is then created at the muzzle, launched
 * and told what to do at the end of its flight. Exploding shots share primeBoom, which arms them
 * only when they blow up, while plain shots are armed as they leave.
 */
#include "battle/units/AttackMethods.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "battle/Factory.h"
#include "catalog/UnitId.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "ui/Placement.h"

namespace torvane::battle::attackMethods {

using catalog::AttackType;

namespace {

constexpr double arrowGravity = 4;
constexpr double thrownMonsterGravity = 2.2;
constexpr double thrownMonsterAngle = toRadians(40);
constexpr double thrownMonsterTorque = -1;
constexpr double spinPerTorque = 270; ///< Degrees per second.
constexpr int hauntStrikes = 4;
constexpr double hauntStrikeMs = 50;

/// It always flies forward: an aim behind the muzzle gives the mirrored slope.
Vec2 straightVelocity(const Unit& unit, Vec2 muzzle) {
    const double slope = toRadians(ui::pointRotation(unit.attackObjTarget - Vec2(0, aimHeight), muzzle));
    return Vec2(std::cos(slope), std::sin(slope)) * (unit.forward() * unit.info.bulletSpeed);
}

void aimAtFirst(Unit& unit) {
    if (const Role* target = unit.attacksensor->first()) {
        unit.attackObjTarget = target->position();
    }
}

/// Makes a flying projectile explode on contact, and returns the explosion for the end of its flight.
std::function<void()> primeBoom(Unit& unit, const AnimatedProjectile& shot, const std::string& hitEffect,
                                std::function<void()> onBlast = {}) {
    // The strike and the blast shape are copied when the shot leaves, so the blast keeps the roll
    // it was fired with and asks nothing more of the unit.
    Strike blast = unit.strike();
    blast.maxTargetNum = everyTarget;
    blast.attackEffectType = hitEffect;
    const auto createBoom = [shot, blast, shape = unit.info.physics.boom, onBlast = std::move(onBlast)] {
        // These steps serve both a contact and the end of a flight. The projectile itself becomes
        // the blast: it halts, takes the boom shape and is armed, and the end of its last
        // animation removes it.
        shot.object.halt();
        shot.finish(blast.roll.isCritical() ? "attack2_end" : "attack_end");
        callIfSet(onBlast);
        shot.object.launch(shape);
        shot.object.arm(blast);
    };
    shot.object.onStopped(createBoom);
    return createBoom;
}

/// An arrow in an arc.
void attackType3(Unit& unit) {
    AttackObject& arrow = imageProjectile(unit, unit.info.bulletImage, muzzleOf(unit), unit.lineNum);
    // The angle is solved for the same gravity that launch gets below; changing one of them alone
    // would spoil the aim.
    const double angle =
        launchAngle(unit.battle(), unit.x - unit.attackObjTarget.x, unit.info.bulletSpeed, arrowGravity);
    arrow.launch(unit.info.physics.attack, throwVelocity(unit.forward(), unit.info.bulletSpeed, angle),
                 {.gravityScale = arrowGravity});
    arrow.arm(unit.strike());
    arrow.fallTo(unit.lineNum, [&arrow] { arrow.remove(); });
}

void shootStraight(Unit& unit) {
    const catalog::UnitRecord& info = unit.info;
    // The AnimatedProjectile is a temporary that ends with this statement, but it only holds
    // references, so the attack object outlives it.
    AttackObject& shot =
        info.bulletImage.empty()
            ? AnimatedProjectile(unit, info.bulletJson, unit.image.currentAnimation(0), muzzleOf(unit)).object
            : imageProjectile(unit, info.bulletImage, muzzleOf(unit), unit.lineNum);
    shot.isBoomerang = unit.name == "soldier9";
    attackType5(unit, shot, unit.strike());
}

/// Each kind of artillery lobs in its own way.
void lobShells(Unit& unit, const std::string& hitEffect) {
    const std::string kind = catalog::baseMonsterName(unit.name);
    Random& random = unit.battle().random();
    ShellOptions options;
    if (kind == "monster27") {
        // The offset changes the distance that the angle is solved for. With a target 400 to the
        // left, this kind aims 401 to 800 away, and the next one 250 to 320.
        options.rangeOffset = random.between(1, 400);
    } else if (kind == "monster31") {
        options = {.rangeOffset = -1.0 * random.between(80, 150), .gravityScale = 3};
    }
    attackType9(unit, hitEffect, options);
    // The plain attack sends three shells: one at the solved angle and two turned from it by 0.2
    // and 0.5 radians. With another animation only the first leaves.
    if (kind == "monster25" && unit.image.currentAnimation(0) == "attack") {
        attackType9(unit, hitEffect, {.extraAngle = -0.2});
        attackType9(unit, hitEffect, {.extraAngle = -0.5});
    }
}

} // namespace

void attackByType(Unit& unit, const std::string& hitEffect) {
    // A thrown monster gets no aim, since it flies at a fixed angle. An attack type without a case
    // here creates nothing.
    switch (unit.info.attackType) {
    case AttackType::CloseCombat:
    case AttackType::Defender:
        return attackType1(unit, unit.strike(), hitEffect);
    case AttackType::ParabolicShoot:
        aimAtFirst(unit);
        return attackType3(unit);
    case AttackType::StraightShoot:
        aimAgain(unit);
        return shootStraight(unit);
    case AttackType::StraightShootBoom:
        aimAtFirst(unit);
        return attackType7(unit, unit.info.bulletJson, hitEffect);
    case AttackType::ParabolicShootBoom:
        aimAtFirst(unit);
        return lobShells(unit, hitEffect);
    case AttackType::ThrowMonster:
        return attackType6(unit);
    default:
        return;
    }
}

AttackObject& imageProjectile(Unit& unit, std::string_view frame, Vec2 position, int lineNum) {
    AttackObject& shot = AttackObject::create(unit.battle(), unit.battle().lane(lineNum), position);
    shot.add<Image>(unit.engine().resources().atlas(unit.info.imageInfo), frame).xScale = unit.facing();
    return shot;
}

// The picture is placed inside the object, so object must stay declared before picture in the
// struct: members are initialised in that order.
AnimatedProjectile::AnimatedProjectile(Unit& unit, const std::string& file, std::string_view animation, Vec2 position)
    : object(AttackObject::create(unit.battle(), unit.battle().lane(unit.lineNum), position)),
      picture(unit.battle().createEffect(object, unit.effectSource(file), animation, {}, {.loop = true})) {
    picture.xScale = unit.facing();
}

void AnimatedProjectile::finish(std::string_view animation) const {
    picture.setAnimation(0, animation, false);
    // Captures the attack object and not this, because the struct may be a local or a temporary
    // that is gone before the animation ends.
    picture.onComplete = [&shot = object](int, int) { shot.remove(); };
}

Vec2 muzzleOf(const Unit& unit) {
    return unit.position() + toVec2(unit.attackRoll.isCritical() ? unit.info.bulletOffset2 : unit.info.bulletOffset);
}

void aimAgain(Unit& unit) {
    if (const Role* target = unit.attacksensor->getValidTarget(&unit)) {
        unit.attackObjTarget = target->position();
    }
}

void attackType1(Unit& unit, Strike strike, const std::string& hitEffect) {
    strike.attackEffectType = hitEffect;
    AttackObject::createArea(unit.battle(), unit.position(), unit.info.physics.attack, std::move(strike),
                             unit.info.attackTimer);
}

void attackType5(Unit& unit, AttackObject& shot, Strike strike) {
    // Rotation is left free only for a shot with torque. A torque of 2 spins it at 540 degrees per
    // second.
    const bool spins = unit.info.bulletTorque != 0;
    shot.launch(unit.info.physics.attack, straightVelocity(unit, shot.position()), {.isFixedRotation = !spins});
    if (spins) {
        shot.spin(unit.info.bulletTorque * spinPerTorque);
    }
    shot.arm(std::move(strike));
    shot.flyStraight(unit.lineNum, [&shot] { shot.remove(); });
}

void attackType6(Unit& unit) {
    const catalog::UnitRecord& info = unit.info;
    AttackObject& ball = imageProjectile(unit, info.bulletImage, muzzleOf(unit), unit.lineNum);
    ball.launch(info.physics.attack, throwVelocity(unit.forward(), info.bulletSpeed, thrownMonsterAngle),
                {.gravityScale = thrownMonsterGravity, .isFixedRotation = false});
    ball.spin(thrownMonsterTorque * spinPerTorque);
    // What the landing needs is copied from the unit, so it does not depend on the thrower still
    // being there. The ball is not armed and strikes nothing on its way.
    ball.fallTo(unit.lineNum, [&ball, landing = unit.effectSource(info.bulletEffectJson),
                               monster = info.createMonsterName, bounds = Bounds{unit.leftBound, unit.rightBound}] {
        Battle& battle = ball.battle();
        createEnemy(battle, monster, ball.x, bounds);
        battle.createEffect(*ball.parent(), landing, "fx_bomb", ball.position());
        // Removed last, because its position and parent are read above.
        ball.remove();
    });
}

void attackType7(Unit& unit, const std::string& file, const std::string& hitEffect) {
    const Vec2 muzzle = muzzleOf(unit);
    const AnimatedProjectile shot(unit, file, unit.image.currentAnimation(0), muzzle);
    // With the muzzle 80 ahead and the target 50 ahead, a straight slope would lead away from the
    // target, so the shot drops straight down, with its picture turned to match.
    if (unit.distanceAhead(unit.attackObjTarget.x) < unit.distanceAhead(muzzle.x)) {
        shot.object.rotation = 90 * unit.forward();
        shot.object.launch(unit.info.physics.attack, {0, unit.info.bulletSpeed});
    } else {
        shot.object.launch(unit.info.physics.attack, straightVelocity(unit, muzzle));
    }
    shot.object.flyStraight(unit.lineNum, primeBoom(unit, shot, hitEffect));
}

void attackType9(Unit& unit, const std::string& hitEffect, const ShellOptions& options) {
    const catalog::UnitRecord& info = unit.info;
    const AnimatedProjectile shell(unit, info.bulletJson, unit.image.currentAnimation(0), muzzleOf(unit));
    shell.object.setScale(options.pictureScale);
    // Positive when the unit stands to the right of its target: 900 against 400 with an offset of
    // -100 gives 400. extraAngle is added after solving, so it turns the shell away from that
    // distance.
    const double distance = unit.x - unit.attackObjTarget.x + options.rangeOffset;
    const double angle =
        launchAngle(unit.battle(), distance, info.bulletSpeed, options.gravityScale) + options.extraAngle;
    shell.object.launch(info.physics.attack, throwVelocity(unit.forward(), info.bulletSpeed, angle),
                        {.gravityScale = options.gravityScale});
    shell.object.fallTo(unit.lineNum, primeBoom(unit, shell, hitEffect, options.onBlast));
}

void attackType11(Unit& unit) {
    const Role* target = unit.attacksensor->getValidTarget(&unit);
    if (!target) {
        return;
    }
    Battle& battle = unit.battle();
    const ui::SkeletonSource source = unit.effectSource("spine/monsters/monster30_bullet.json");
    ui::SkeletonObject& haunt =
        battle.createEffect(battle.layer(Layer::Halo), source, "attack", target->position(), {.loop = true});
    haunt.xScale = unit.facing();

    Strike strike = Strike::of(unit.info, unit.info.power, {});
    strike.attackEffect = [&battle, source, facing = unit.facing()](Role& struck) {
        battle.createEffect(battle.lane(struck.lineNum), source, "attack_hit", struck.pointAhead(0, -aimHeight))
            .xScale = -facing;
    };
    // The dice are copied into the callback, and each loop rolls anew, so one strike may be
    // critical and the next not. The caster is held by a handle, which can be tested after the
    // unit has gone.
    haunt.onComplete = [&battle, &haunt, strike, dice = unit.dice(), caster = Handle(unit)](int, int loops) mutable {
        strike.roll = dice.roll(battle.random());
        AttackObject::createArea(battle, haunt.position(), "m30a", strike, hauntStrikeMs);
        // Tested after the strike, so a caster that dies during a loop still lands the blow at its
        // end.
        if (loops == hauntStrikes || !caster || caster->isDead()) {
            finishEffect(haunt, "attack_end");
        }
    };
}

} // namespace torvane::battle::attackMethods
