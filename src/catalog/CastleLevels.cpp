/*
 * Holds one level per castle skill, with skill number n at index n - 1.
 */
#include "catalog/CastleLevels.h"

#include <algorithm>

#include "protocol/General.h"

namespace torvane::catalog {

CastleLevels::CastleLevels(int level) {
    levels_.fill(std::clamp(level, 1, maxCastleLevel));
}

CastleLevels::CastleLevels(const std::vector<protocol::CastleEntry>& castleBaseList) : CastleLevels(1) {
    for (int index = 0; index < std::ssize(castleBaseList); ++index) {
        set(static_cast<CastleSkill>(index + 1), castleBaseList[index].level);
    }
    // Comes after the loop, so that the entry with the tower's type replaces whatever its position
    // gave.
    const auto tower =
        std::ranges::find(castleBaseList, static_cast<int>(CastleSkill::Tower), &protocol::CastleEntry::type);
    if (tower != castleBaseList.end()) {
        set(CastleSkill::Tower, tower->level);
    }
}

int CastleLevels::operator[](CastleSkill skill) const {
    // A skill number of 0 wraps round to a huge index, so the one comparison catches numbers too
    // low and too high.
    const size_t index = static_cast<size_t>(skill) - 1;
    return index < levels_.size() ? levels_[index] : 1;
}

void CastleLevels::set(CastleSkill skill, int level) {
    const size_t index = static_cast<size_t>(skill) - 1;
    if (index < levels_.size()) {
        levels_[index] = std::clamp(level, 1, maxCastleLevel);
    }
}

} // namespace torvane::catalog
