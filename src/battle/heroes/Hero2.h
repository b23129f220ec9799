#pragma once

#include "battle/heroes/Hero.h"

namespace torvane::battle {

/// The archer: a piercing arrow, a stunning storm around her, and a rain of arrows.
class Hero2 final : public Hero {
public:
    Hero2(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double x, Bounds bounds);

private:
    void attackStart(const std::string& hitEffect) override;
    void comboHit(Strike strike, const std::string& hitEffect) override;
    void castSkill(int button) override;

    void piercingArrow();
    void stunStorm();
    void stormBlast(Vec2 centre);
    void arrowRain();
    void shootRainArrow();
};

} // namespace torvane::battle
