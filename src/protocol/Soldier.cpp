/*
 * Names the fields of a soldier's progress, and finds a soldier by a linear search that stops at
 * the first entry of the type.
 */
#include "protocol/Soldier.h"

#include <algorithm>
#include <utility>

namespace torvane::protocol {

void SoldierProgress::fields(Fields& field) {
    field("type", type);
    field("level", level);
    field("soulLevel", soulLevel);
    field("soulGem", soulGem);
    field.sparse("isUnlock", isUnlock);
    field.sparse("isLevelUp", isLevelUp);
    field.sparse("isUpgrade", isUpgrade);
}

void SoldierTable::fields(Fields& field) {
    field("soldierList", soldierList);
}

const SoldierProgress* SoldierTable::find(int type) const {
    const auto found = std::ranges::find(soldierList, type, &SoldierProgress::type);
    return found == soldierList.end() ? nullptr : &*found;
}

// Casting the const away is sound because this table itself is not const. The pointer leads into
// `soldierList` and dangles once that vector is replaced or reallocated.
SoldierProgress* SoldierTable::find(int type) {
    return const_cast<SoldierProgress*>(std::as_const(*this).find(type));
}

} // namespace torvane::protocol
