#pragma once

#include "catalog/UnitRecord.h"

namespace torvane::catalog {

/// A shooting part of a castle or a tower. Its arrow is its own `bulletJson`, else its building's, else `bulletImage`.
struct ShooterRecord : AttackStats, Look {
    std::string bulletPhysics;
};

/// What castles, the ship and defence towers have in common.
struct BuildingRecord {
    std::string name;
    UnitKind id = UnitKind::Soldier;
    RoleType roleType = RoleType::Building;
    DefendStyle defendStyle = DefendStyle::Building;
    int level = 1;
    double hp = 0;
    double hpAP = 0;
    Physics physics;
    Offset bloodBarOffset;
    std::string bulletJson;
};

} // namespace torvane::catalog
