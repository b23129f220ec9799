#pragma once

#include "catalog/UnitRecord.h"

/// The formulas that the catalogues share.
namespace torvane::catalog {

/// The nearest whole number, held to what an int can take: levels come from the server and may be anything.
int nearestInt(double value);

/// The extra levels of growth that 0 to 9 soul advancements are worth.
int soulStep(int advancements);

/// Takes a record from level 1 to `level`. Hit points and power grow by `extraLevels` more. Nothing is rounded.
void grow(UnitRecord& unit, int level, int extraLevels = 0);

/// The ratings of a grown record; `factor` weighs its strength.
Ratings rate(const UnitRecord& unit, double factor);

/// Prices rise with the square of the level that is left, and are whole hundreds of coins.
int upgradePriceAt(int level, double steepness, double base, double multiplier = 1);

} // namespace torvane::catalog
