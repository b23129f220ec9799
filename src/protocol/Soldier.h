#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

/// The player's progress with one kind of soldier. The flags stay set until an answer replaces the table.
struct SoldierProgress : Record {
    /// N of the unit name "soldier<N>".
    int type = 0;
    /// 0 while the soldier is locked.
    int level = 0;
    int soulLevel = 0;
    int soulGem = 0;

    bool isUnlock = false;
    bool isLevelUp = false;
    bool isUpgrade = false;

    void fields(Fields& field);
};

/// All soldiers of a player, in the server's order.
struct SoldierTable : Record {
    std::vector<SoldierProgress> soldierList;

    /// Null when the server does not know the type.
    SoldierProgress* find(int type);
    const SoldierProgress* find(int type) const;

    void fields(Fields& field);
};

} // namespace torvane::protocol
