#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/Role.h"
#include "engine/Physics.h"
#include "engine/Signal.h"

namespace torvane::battle {

/// As a `maxTargetNum`: everyone in the area.
inline constexpr int everyTarget = 999;

/// What an attack object does to the roles it touches.
struct Strike {
    double power = 0;
    catalog::AttackStyle attackStyle = catalog::AttackStyle::Normal;
    catalog::IdTable otherIdTable;
    int maxTargetNum = 1;
    AttackRoll roll;

    std::optional<catalog::IdTable> healIdTable; ///< These units it heals instead.
    bool isMagic = false;                        ///< Its kills count for the kill-with-magic mission.
    bool isNoLimitAttackObj = false;             ///< It hits a role again at every new contact.
    bool notRemoveEffect = false;                ///< It stays after its last target.
    bool notIgnoreBuilding = false;              ///< Buildings show its hit effect too.

    std::string attackEffectType;            ///< A common effect that replaces the usual spark.
    std::function<void(Role&)> attackEffect; ///< Draws the hit itself.
    std::function<void(double damage)> onDamage;
    std::function<void()> onSpent; ///< After its last target.

    /// The strike of an attacker with these stats.
    static Strike of(const catalog::AttackStats& stats, double power, const AttackRoll& roll);

    /// The strike of spikes or a roller, which hurl back whoever touches them.
    static Strike repelling(catalog::Side victims, double power);
};

/// Carries a hit: an unseen area, or a projectile whose picture is its child.
class AttackObject final : public Group {
public:
    /// How long a blow's area lasts unless it says otherwise.
    static constexpr double blowMs = 100;

    /// An object that is still harmless and has no body.
    static AttackObject& create(Battle& battle, Group& layer, Vec2 position);

    /// An unseen area that hits at once. Without a lifetime its maker removes it.
    static AttackObject& createArea(Battle& battle, Vec2 position, std::string_view shape, Strike strike,
                                    std::optional<double> lifetimeMs = blowMs);

    AttackObject(Engine& engine, Battle& battle) : Group(engine), battle_(battle) {}

    bool isBoomerang = false; ///< Every hit bends its flight.

    Battle& battle() const { return battle_; }

    /// Gives it a body in place of any it had, and sets it moving.
    void launch(std::string_view shape, Vec2 velocity = {}, BodyOptions options = {});

    /// From now on its body hits.
    void arm(Strike strike);
    void disarm();

    /// Calls back for each role that its body comes to touch, in place of hitting it.
    void onTouching(std::function<void(Role&)> touched);

    /// Calls back when its body comes to touch a living role or the camera's focus point, which stops a shot that
    /// explodes, though it is nothing to hit.
    void onStopped(std::function<void()> stopped);

    /// Calls back once when it has come down to a ground line. Until then it points along its flight, unless it spins.
    void fallTo(int lineNum, std::function<void()> landed);

    /// The same, and also once it has flown its range or left the field.
    void flyStraight(int lineNum, std::function<void()> ended);

    /// Holds it level where it is, and ends what fallTo or flyStraight began.
    void halt();

    void spin(double degreesPerSecond);

private:
    void attackClick(Role& target);
    bool mayHit(const Role& target) const;
    void fly(std::function<bool()> isOver, std::function<void()> ended);
    void followFlight();

    Battle& battle_;
    Strike strike_;
    std::vector<Handle<Role>> attackTargets_;
    Connection flight_;
    bool isSpinning_ = false;
};

/// The flatter of the two angles at which a throw carries a distance, or 45 degrees when it cannot; in radians.
double launchAngle(Battle& battle, double distance, double speed, double gravityScale);

/// The velocity of a throw at an angle above the horizontal.
Vec2 throwVelocity(int forward, double speed, double angle);

} // namespace torvane::battle
