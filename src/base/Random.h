#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace torvane {

/// A seeded source of chance that gives the same sequence on every system (SplitMix64). Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next();

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);

    /// A number from 0 up to, but not including, 1.
    double fraction();

    /// True when a roll of 1 to 100 is at most `percent`.
    bool chance(double percent) { return between(1, 100) <= percent; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[between(0, last)]);
        }
    }

private:
    uint64_t state_;
};

} // namespace torvane
