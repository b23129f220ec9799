#pragma once

#include "battle/heroes/Hero.h"

namespace torvane::battle {

/// The swordsman: a blade wave, a rage that heals him and quickens his blows, and a stunning blast.
class Hero1 final : public Hero {
public:
    Hero1(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double x, Bounds bounds);

    double attackcd() const override;
    catalog::CanBeated canBeated() const override { return rage_.isActive() ? catalog::CanBeated::No : info.canBeated; }
    void playAction(Action action) override;

private:
    void castSkill(int button) override;
    void executeBlow(Unit& victim, const SkeletonEvent& event) override;

    void bladeWave();
    void beginRage();
    void stunBlast();

    Timer rage_;
    Handle<AttackObject> stunBlast_;
};

} // namespace torvane::battle
