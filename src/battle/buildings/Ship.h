#pragma once

#include <array>

#include "battle/AttackObject.h"
#include "battle/AttackSensor.h"
#include "battle/buildings/Home.h"
#include "engine/Scheduler.h"
#include "ui/SpineEditor.h"

namespace torvane::battle {

/// The player's home on the coast. It cannot be sunk, and its three cannons fire at the enemy's front.
class Ship final : public Home {
public:
    Ship(Engine& engine, Battle& battle, const catalog::CastleRecord& record, double x);

    void playAction(Action action) override;

private:
    struct Cannon {
        Vec2 muzzle;
        int lane;
    };

    void onHurt(const Hit&) override { playAction(Action::Hurted); }
    void onHalfComplete(ui::SkeletonObject& half, bool isFrontHalf, int track);
    void update();
    void onCannonEvent(bool isFrontHalf, const SkeletonEvent& event);
    void fire(const Cannon& cannon, double targetX);
    void leaveSmoke(AttackObject& ball) const;

    std::array<ui::SkeletonObject*, 2> halves_{};
    AttackSensor& attacksensor_;
    Timer attacked_;
};

} // namespace torvane::battle
