#pragma once

#include "battle/heroes/Hero.h"

namespace torvane::battle {

/// The mage: a bolt on the first foe ahead, a rain of slowing strikes, and a pulsing zone.
class Hero4 final : public Hero {
public:
    Hero4(Engine& engine, Battle& battle, const catalog::HeroRecord& record, double x, Bounds bounds);

private:
    void comboHit(Strike strike, const std::string& hitEffect) override;
    void castSkill(int button) override;

    void sendProbe();
    void bolt(double probeX);
    void strikeRain();
    void rainStrike();
    void pulseZone();

    /// A harmless object that shows one animation, turned against the hero, and goes with it.
    AttackObject& spell(std::string_view animation, Vec2 spot, int lane,
                        std::function<void(AttackObject&)> onEvent = {});
};

} // namespace torvane::battle
