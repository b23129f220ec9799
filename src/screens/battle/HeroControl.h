#pragma once

#include <optional>

#include "engine/Node.h"

namespace torvane {

class Analytics;
class BattleHud;

namespace battle {
class Battle;
}

/// Ends the steering by hand, if the battle has a main hero.
void releaseHeroControl(battle::Battle& battle);

/// Steers the main hero towards a finger on the battlefield, and switches its auto-run.
class HeroControl {
public:
    HeroControl(battle::Battle& battle, BattleHud& hud, Analytics& flurry);
    HeroControl(const HeroControl&) = delete;
    HeroControl& operator=(const HeroControl&) = delete;

    /// While a script sets this, touches do not steer.
    bool heroControlLimit = false;

    void setAutoGame(bool isOn);
    /// Takes every phase of a touch that began on the battlefield.
    void clickScreen(const Touch& touch);

private:
    struct Steering {
        int touchId;
        bool isLeft;
    };

    void toggleAutoRun();

    battle::Battle& battle_;
    BattleHud& hud_;
    Analytics& flurry_;
    std::optional<Steering> steering_;
};

} // namespace torvane
