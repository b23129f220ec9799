/*
 * Each draw advances the state by a fixed step and scrambles a copy of it; the other draws build
 * on next.
 */
#include "base/Random.h"

namespace torvane {

uint64_t Random::next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Counted in 64 bits, since the full int range holds 2^32 values. From 3 to 5 the count is 3,
    // and remainders 0 to 2 are added to low.
    const uint64_t count = static_cast<int64_t>(high) - low + 1;
    return static_cast<int>(low + static_cast<int64_t>(next() % count));
}

double Random::fraction() {
    // A double holds 53 bits exactly, so the top 53 are kept and the result cannot round up to 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

} // namespace torvane
