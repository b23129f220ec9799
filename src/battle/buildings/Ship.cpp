/*
 * Runs a ship made of two skeleton halves, which fires cannonballs while enemies are in its
 * sensor. Each frame update checks for a target and an expired cooldown and starts the attack
 * animation; events in that animation call fire, once for each cannon that goes off. A ball then
 * flies on its own until it strikes or reaches the ground of its lane, and bursts. Both halves
 * change animation together, but only the front half's completion returns them to standing.
 */
#include "battle/buildings/Ship.h"

#include "battle/Battle.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace torvane::battle {

namespace {

constexpr const char* shipAtlas = "spine/ship/ship";
constexpr Vec2 sensorHalfSize{8000, 200};
constexpr double firstVolleyMs = 3000;
constexpr int flinchTrack = 1;

constexpr double ballSpeed = 1400;
constexpr double ballGravity = 2;
constexpr double lowestAngle = 0.26;
constexpr int scatter = 100;
constexpr double ballShake = 5;
constexpr double smokeIntervalMs = 100;
constexpr double smokeMs = 500;

} // namespace

Ship::Ship(Engine&, Battle& battle, const catalog::CastleRecord& record, double shipX)
    : Home(battle, record, shipX),
      attacksensor_(AttackSensor::create(battle, position(), sensorHalfSize, opposite(side()))) {
    for (size_t index = 0; index < halves_.size(); ++index) {
        const bool isFrontHalf = index == 0;
        Group& layer = battle.layer(isFrontHalf ? Layer::Front : Layer::Building);
        ui::SkeletonObject& half =
            battle.createSkeleton(layer, ui::SkeletonSource{record.hull.at(index), shipAtlas}, position());
        half.xScale = facing();
        half.onEvent = [this, isFrontHalf](int, const SkeletonEvent& event) { onCannonEvent(isFrontHalf, event); };
        half.onComplete = [this, &half, isFrontHalf](int track, int) { onHalfComplete(half, isFrontHalf, track); };
        halves_[index] = &half;
    }
    playAction(Action::Stand);
    // The timer does nothing when it ends: only isActive is read, as a cooldown. Here it holds
    // back the first volley for three seconds.
    attacked_ = battle.timers().after(*this, firstVolleyMs, [] {});
    battle.onFrame.connect(*this, [this] { update(); });
}

void Ship::playAction(Action action) {
    if (isDead()) {
        return;
    }
    state_ = action;
    for (ui::SkeletonObject* half : halves_) {
        if (action == Action::Hurted) {
            // The flinch has its own track, so the animation on track 0 goes on beneath it.
            half->setAnimation(flinchTrack, "beated", false);
        } else {
            half->setAnimation(0, action == Action::Attack ? "attack" : "stand", action != Action::Attack);
        }
    }
}

void Ship::onHalfComplete(ui::SkeletonObject& half, bool isFrontHalf, int track) {
    const bool isFlinch = track == flinchTrack;
    // The name is read before clearTrack empties the track. The standing loop also completes, and
    // the name keeps it from being started anew each time.
    const bool isDone = half.currentAnimation(track) == (isFlinch ? "beated" : "attack");
    if (isFlinch) {
        half.clearTrack(flinchTrack);
    }
    // The gunboat's flinch ends the whole ship's volley, so a ship under fire fires fewer balls.
    if (isFrontHalf && isDone) {
        playAction(Action::Stand);
    }
}

void Ship::update() {
    attacksensor_.dropLost();
    if (!battle().isGameOver() && attacksensor_.first() && !attacked_.isActive()) {
        playAction(Action::Attack);
        // The cooldown runs from the start of a volley, so attackCD is the time between two
        // starts, and a volley cut short costs as much as a full one.
        attacked_ = battle().timers().after(*this, info.attackCD * 1000, [] {});
    }
}

void Ship::onCannonEvent(bool isFrontHalf, const SkeletonEvent& event) {
    // The event comes some time after update saw a target, which may have been lost since, so the
    // list is brought up to date again.
    attacksensor_.dropLost();
    const std::vector<Handle<Role>>& targets = attacksensor_.inRangeTargets;
    if (event.name != "attackStart" || targets.empty()) {
        return;
    }
    // The aim is at the target with the smallest x, not at the one that came into range first.
    const double targetX = std::ranges::min(targets, {}, [](const Handle<Role>& target) { return target->x; })->x;
    if (isFrontHalf) {
        battle().playSound("cannon_attack");
        fire({{60, -28}, 4}, targetX);
    } else if (event.text == "2") {
        // The rear half holds two cannons, and the event's text tells which one fires. Only the
        // front half's shot plays the sound.
        fire({{230, -70}, 2}, targetX);
    } else if (event.text == "3") {
        fire({{260, -82}, 1}, targetX);
    }
}

void Ship::fire(const Cannon& cannon, double targetX) {
    Battle& field = battle();
    const ui::SkeletonSource source{"spine/ship/chuan_bullet.json", shipAtlas};
    Group& lane = field.lane(cannon.lane);
    AttackObject& ball = AttackObject::create(field, lane, position() + cannon.muzzle);
    field.createEffect(ball, source, "attack", {}, {.loop = true});
    // The scatter runs from -99 to 100, so balls aimed at one target come down around it.
    const double distance = targetX + field.random().between(1 - scatter, scatter) - ball.x;
    // An angle flatter than lowestAngle is raised to it, so that even a near target gets a lobbed
    // shot.
    const double angle = std::max(lowestAngle, launchAngle(field, distance, ballSpeed, ballGravity));
    ball.launch("shipBullet", throwVelocity(forward(), ballSpeed, angle), {.gravityScale = ballGravity});

    // One ending serves both a strike and a landing. The explosion goes into the lane, not the
    // ball, so that it outlives it, and it is made before the ball is removed because it needs the
    // ball's position.
    const auto burst = [&field, &lane, &ball, source] {
        field.playSound("cannonBoom");
        field.screenShake(ballShake);
        field.createEffect(lane, source, "attack_end", ball.position());
        ball.remove();
    };
    ball.arm({.power = info.power,
              .attackStyle = catalog::AttackStyle::Siege,
              .otherIdTable = {opposite(side())},
              .notIgnoreBuilding = true,
              .attackEffect = [burst](Role&) { burst(); }});
    ball.fallTo(cannon.lane, burst);
    leaveSmoke(ball);
    // The timer is tied to the ball, so the trail ends with it.
    field.timers().every(ball, smokeIntervalMs, [this, &ball] { leaveSmoke(ball); });
}

void Ship::leaveSmoke(AttackObject& ball) const {
    // The puff is added beside the ball, not inside it, so it stays where it was left. At 500 ms
    // each and one every 100 ms, about five trail behind a ball.
    Image& puff = ball.parent()->addAt<Image>(ball.position(), engine().resources().atlas(shipAtlas), "fx_bullet");
    battle().timers().tween(puff, {.time = smokeMs,
                                   .xScale = 2,
                                   .yScale = 2,
                                   .rotation = battle().random().between(30, 70),
                                   .alpha = 0,
                                   .onComplete = [&puff] { puff.remove(); }});
}

} // namespace torvane::battle
