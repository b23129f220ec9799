#pragma once

#include "battle/units/Unit.h"

namespace torvane::battle {

/// A boss whose every third attack is a skill. It walks to its bound and waits there.
class SkilledBoss : public Unit {
public:
    using Unit::Unit;

protected:
    virtual double cooldownFactor() const { return 1; }

    /// What each strike of its skill does: a share of the record's power to everyone in the area.
    Strike skillStrike(int powerDivisor, const ui::SkeletonSource& effects, std::string hitAnimation) const;

private:
    void act() override;

    int attackTime_ = 1;
};

/// Shoots exploding soul fire, twice as often below half health, and calls down a pillar that strikes eight times.
class Boss1 final : public SkilledBoss {
public:
    using SkilledBoss::SkilledBoss;

    /// For a scripted battle: the skill is only shown.
    bool noSkillDamage = false;

    /// The skill leaves the state as it is, so whatever the boss does next cuts it short.
    void playAction(Action action) override;

private:
    double cooldownFactor() const override;
    void attackStart(const std::string& hitEffect) override;
    void castPillar();
};

/// Charges, and boasts about it.
class Boss2 final : public Unit {
public:
    using Unit::Unit;

private:
    void act() override;
    void playAttack() override;
    void dash() override;
};

/// Fights in melee, and calls spikes out of one lane.
class Boss3 final : public SkilledBoss {
public:
    using SkilledBoss::SkilledBoss;

    void playAction(Action action) override;

private:
    void onAnimationEvent(const SkeletonEvent& event) override;
    void castSpikes();
};

} // namespace torvane::battle
