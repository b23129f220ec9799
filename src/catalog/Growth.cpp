/*
 * Holds the arithmetic of levels, ratings and prices. `grow` works on a record in place, and
 * `rate` expects the result, since it reads the grown hit points, power and chances.
 */
#include "catalog/Growth.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"

namespace torvane::catalog {

int nearestInt(double value) {
    // Small enough that a team's ratings or a hero's pieces can still be added up.
    constexpr double limit = 1e8;
    // Clamping comes before the cast, because converting a double that an int cannot hold is
    // undefined.
    return static_cast<int>(std::clamp(roundNearest(value), -limit, limit));
}

int soulStep(int advancements) {
    constexpr std::array steps{0, 2, 4, 7, 12, 17, 25, 33, 41, 51};
    return steps[std::clamp<int>(advancements, 0, steps.size() - 1)];
}

// Growth is added to what the record holds, so a second call would count it twice. Level 10 with 7
// extra levels adds 16 steps of hit points but 9 of `cdAP`.
void grow(UnitRecord& unit, int level, int extraLevels) {
    const double gained = level - 1.0;
    unit.level = level;
    unit.hp += unit.hpAP * (gained + extraLevels);
    unit.power += unit.powerAP * (gained + extraLevels);
    unit.attackCD += unit.cdAP * gained;
    unit.critPro += unit.critProAP * gained;
    unit.beatPro += unit.beatProAP * gained;
    unit.stunPro += unit.stunProAP * gained;
}

Ratings rate(const UnitRecord& unit, double factor) {
    const double critFactor = 1 + (unit.critMulti - 1) * unit.critPro / 100;
    const double damagePerSecond = unit.power / unit.attackCD * critFactor;
    const int opeval = nearestInt(damagePerSecond);
    return {.opeval = opeval,
            .opeval2 = nearestInt(opeval * getAttackParam(unit.attackStyle, DefendStyle::Building)),
            .strength = nearestInt(damagePerSecond * unit.hp / 10 * factor)};
}

int upgradePriceAt(int level, double steepness, double base, double multiplier) {
    const double gained = level - 1.0;
    // Level 4 with steepness 40 and base 200 gives 560, which rounds to 600.
    return nearestInt(roundNearest((steepness * gained * gained + base) * multiplier / 100) * 100);
}

} // namespace torvane::catalog
