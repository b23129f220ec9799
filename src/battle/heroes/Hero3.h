#pragma once

#include "battle/heroes/Hero.h"

namespace torvane::battle {

/// The axe fighter: a thrown axe that stuns, a pulse that harms foes and heals friends, and a ward for his side.
class Hero3 final : public Hero {
public:
    Hero3(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double x, Bounds bounds);

private:
    void castSkill(int button) override;

    void throwAxe();
    void mendingPulse();
    void ward();
};

} // namespace torvane::battle
