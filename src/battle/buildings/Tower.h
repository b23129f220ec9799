#pragma once

#include <vector>

#include "battle/buildings/Shooter.h"
#include "catalog/TowerCatalog.h"

namespace torvane::battle {

/// A defence tower with one or two shooters. It flashes when hit, smokes when failing, and sinks into a ruin.
class Tower final : public Role {
public:
    Tower(Engine& engine, Battle& battle, const catalog::TowerRecord& record, double x);

    void playAction(Action action) override;

private:
    void onHurt(const Hit& hit) override;
    void smoke();
    void collapse();

    catalog::TowerRecord info_;
    Group& structure_;
    std::vector<Shooter*> shooters_;
    ui::SkeletonObject* top_;
    ui::SkeletonObject* bottom_;
};

} // namespace torvane::battle
