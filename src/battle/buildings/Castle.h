#pragma once

#include <vector>

#include "battle/buildings/Home.h"
#include "battle/buildings/Shooter.h"

namespace torvane::battle {

/// Six parts, behind and before the lanes, so that units walk out through its gate; two of them shoot. The fall of the
/// player's loses the battle, and that of the enemy's completes the missions that ask for it.
class Castle final : public Home {
public:
    Castle(Engine& engine, Battle& battle, const catalog::CastleRecord& record, double x);

    void playAction(Action action) override;

private:
    void onHurt(const Hit& hit) override;
    void addPart(Group& layer, const catalog::Look& look, std::string_view partName);
    void addGateTower(Group& layer, const catalog::ShooterRecord& record);
    void adoptPart(ui::SkeletonObject& part, std::string_view partName);

    std::vector<ui::SkeletonObject*> parts_;
    std::vector<Shooter*> gateTowers_;
    bool hpAlert1_ = false;
    bool hpAlert2_ = false;
};

} // namespace torvane::battle
