#pragma once

#include <optional>

#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace torvane {

class BattleCamera;

namespace battle {
class Battle;
}

/// Moves the camera of a battle that the player only watches: it glides to the front line, unless a finger pans it.
class FrontLineCamera {
public:
    /// It starts in the middle of the field.
    FrontLineCamera(battle::Battle& battle, BattleCamera& camera);

    /// A finger on either half of the screen pans that way.
    void clickScreenInPVP(const Touch& touch);
    void update();

private:
    std::optional<double> frontLine() const;
    void holdAutoCamera();

    battle::Battle& battle_;
    BattleCamera& camera_;
    std::optional<int> panTouch_; ///< The finger that pans the focus point.
    Timer glide_;
    Timer hold_;
};

} // namespace torvane
