#pragma once

#include "catalog/GameData.h"

namespace torvane::catalog {

/// The action points that one battle or one sweep of a level takes in all.
constexpr int actionCost(bool isElite) {
    return isElite ? costEliteActions : costMapActions;
}

} // namespace torvane::catalog
