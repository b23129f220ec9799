#pragma once

#include "catalog/UnitRecord.h"
#include "engine/Geometry.h"

namespace torvane::battle {

class Battle;
class Unit;

/// A slain enemy's burst of coins, which is only for show, and its roll for supply.
void dropItems(Unit& slain);

/// Rolls for one food or magic pick-up, which flies from a point of the battlefield to its counter.
void dropSupply(Battle& battle, const catalog::Supply& supply, Vec2 point);

} // namespace torvane::battle
