#pragma once

#include <string>

#include "battle/AttackObject.h"
#include "ui/SpineEditor.h"

namespace torvane::battle {
class Unit;
}

/// The attack objects of the units' ordinary attacks. Each is made at the event of the attack animation, from the
/// unit's last roll and aim.
namespace torvane::battle::attackMethods {

/// Straight shots aim this far above their target's feet.
inline constexpr double aimHeight = 50;

/// Makes the attack that the record's attack type calls for. `hitEffect` may name the effect of a blow or a blast.
void attackByType(Unit& unit, const std::string& hitEffect);

/// A projectile that shows a frame of the unit's atlas, turned its way.
AttackObject& imageProjectile(Unit& unit, std::string_view frame, Vec2 position, int lineNum);

/// A projectile that loops an animation of one of the unit's effect skeletons, turned its way.
struct AnimatedProjectile {
    AnimatedProjectile(Unit& unit, const std::string& file, std::string_view animation, Vec2 position);

    AttackObject& object;
    ui::SkeletonObject& picture;

    /// Plays a last animation, at whose end the projectile goes.
    void finish(std::string_view animation) const;
};

/// Where the shot under way starts.
Vec2 muzzleOf(const Unit& unit);

/// Turns the aim to the first target that is still ahead, if there is one.
void aimAgain(Unit& unit);

/// A melee area where the unit stands.
void attackType1(Unit& unit, Strike strike, const std::string& hitEffect);

/// Sends a projectile straight at the aim.
void attackType5(Unit& unit, AttackObject& shot, Strike strike);

/// Throws a monster, which gets up and fights where it lands.
void attackType6(Unit& unit);

/// A straight shot of this skeleton file that explodes on the first thing it meets.
void attackType7(Unit& unit, const std::string& file, const std::string& hitEffect);

struct ShellOptions {
    double rangeOffset = 0; ///< Added to the unit's x less the target's.
    double extraAngle = 0;  ///< Radians.
    double gravityScale = 2;
    double pictureScale = 1;
    std::function<void()> onBlast;
};

/// A lobbed shell that explodes on the first thing it meets.
void attackType9(Unit& unit, const std::string& hitEffect, const ShellOptions& options = {});

/// Haunts the target's spot, striking it four times.
void attackType11(Unit& unit);

} // namespace torvane::battle::attackMethods
