#pragma once

#include <vector>

#include "catalog/UnitRecord.h"
#include "engine/Node.h"

namespace torvane::battle {

class Battle;
class Unit;

/// An aura: a ring on the ground that buffs the units of one side while they stand in it, its owner among them.
class Halo final : public Group {
public:
    Halo(Engine& engine, Battle& battle, const catalog::Halo& record, Vec2 position);

private:
    void onRemoved() override;

    catalog::HaloParam haloParam_;
    std::vector<Handle<Unit>> effectTargets_;
};

} // namespace torvane::battle
