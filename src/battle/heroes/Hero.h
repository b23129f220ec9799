#pragma once

#include <array>
#include <optional>

#include "battle/units/Unit.h"
#include "catalog/HeroCatalog.h"

namespace torvane::battle {

/// What the four heroes share: the three-hit combo, the skills' gate, steering by hand and the execute move. A hero is
/// the player's main hero, an ally (`isNPC`), or an opponent's, which is an NPC and counts as a boss.
class Hero : public Unit {
public:
    static constexpr int skillCount = 3;

    /// It fights and casts by itself, and its death loses nothing.
    bool isNPC;

    /// It moves by itself whenever no touch holds it.
    bool isAuto = false;

    /// Hard limits of the main hero's x: the camera's bounds.
    std::optional<Bounds> limits;

    const catalog::HeroRecord& record() const { return record_; }
    bool isMainHero() const;

    /// Whether the skill of a button, 1 to 3, is unlocked.
    bool hasSkill(int button) const;

    /// Casts the skill of a button, 1 to 3. False when the hero cannot act now. The caller pays the magic.
    bool skill(int button);

    /// Steer the main hero, unless it is reeling, casting or dead.
    void goLeft() { steer(Action::RunBack); }
    void goRight() { steer(Action::Run); }

    /// Ends the steering. Off auto-run, the hero stops and faces forward.
    void releaseControl();

    /// Whether it stands fit and at the right distance to finish this unit.
    bool canExecute(const Unit& enemy) const;

    /// During the execute freeze: runs at the marked unit and, once within reach, strikes.
    void runToExecute();

    void playAction(Action action) override;

protected:
    /// The action of each skill button.
    using SkillActions = std::array<Action, skillCount>;

    Hero(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double x, Bounds bounds,
         SkillActions skills);

    /// The hit of the combo. `strike` has the third hit's extra power.
    virtual void comboHit(Strike strike, const std::string& hitEffect);

    /// The effect of a button's skill, at its animation's event.
    virtual void castSkill(int button) = 0;

    virtual void executeBlow(Unit& victim, const SkeletonEvent& event);
    void dealExecuteBlow(Unit& victim, Impact impact = {});

    /// A magic strike with the power of a button's skill and a fresh roll, which the skill may override.
    Strike skillStrike(int button, int maxTargetNum, const AttackOverrides& overrides = {}) const;

    /// The name of one of its skills' shapes, for the side that it fights on: `shapeOf("skill1")`.
    std::string shapeOf(std::string_view skill) const;

    /// Shows its weapon on its own skeleton, or on one that it throws.
    void wield(ui::SkeletonObject& skeleton) const;

    /// An `attackEffect` that plays an animation on the struck unit, facing the hero.
    std::function<void(Role&)> hitLook(const std::string& file, std::string animation, int loops = 1) const;

    void attackStart(const std::string& hitEffect) override;

private:
    void update() override;
    bool replaceAttack() override;
    void playAttack() override;
    void onAnimationEvent(const SkeletonEvent& event) override;
    void onAnimationComplete(std::string_view animation) override;
    void die() override;

    void playSkill(Action action);
    void steer(Action action);
    void move(bool hasTarget);
    bool isPlayerLed() const { return isHero() && !isNPC; }
    bool isRanged() const { return roleType == catalog::RoleType::GroundShooter; }
    char weaponLetter() const;

    catalog::HeroRecord record_;
    SkillActions skills_;
    Timer runIn_;
    int comboNum_ = 1;
    int npcAttackTimes_ = 0;
    int npcSkillNum_ = 1;
    bool hpAlert_ = false;
};

} // namespace torvane::battle
