#pragma once

#include "battle/Role.h"
#include "catalog/CastleCatalog.h"

namespace torvane::battle {

/// A side's castle, or the ship that stands in for the player's. The player's has its health bar in the HUD.
class Home : public Role {
public:
    /// The player's also holds the caps and rates of food and magic.
    const catalog::CastleRecord info;

protected:
    Home(Battle& battle, const catalog::CastleRecord& record, double x);
};

} // namespace torvane::battle
