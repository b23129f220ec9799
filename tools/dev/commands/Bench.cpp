/*
 * Runs the chosen benchmarks and prints their figures, first as a table and then as one line of
 * JSON. All of them write into the same Figures, so their keys must differ.
 */
#include <fmt/format.h>

#include <algorithm>

#include "dev/commands/Commands.h"

namespace torvane::dev {

namespace {

struct Benchmark {
    std::string_view part;
    void (*measure)(Figures&);
};

constexpr Benchmark benchmarks[] = {
    {"screens", benchScreens},
    {"memory", benchMemory},
    {"battle", benchBattle},
};

} // namespace

std::vector<std::string> benchParts() {
    std::vector<std::string> parts;
    for (const Benchmark& benchmark : benchmarks) {
        parts.emplace_back(benchmark.part);
    }
    return parts;
}

int bench(const std::vector<std::string>& parts) {
    Figures figures;
    // Goes by the table, so the parts run in its order whatever order they are asked for, and an
    // empty list runs them all.
    for (const Benchmark& benchmark : benchmarks) {
        if (parts.empty() || std::ranges::find(parts, benchmark.part) != parts.end()) {
            benchmark.measure(figures);
        }
    }
    std::vector<std::string> members;
    for (const auto& [key, value] : figures) {
        fmt::print("{:20} {:10.3f}\n", key, value);
        members.push_back(fmt::format("\"{}\":{:.3f}", key, value));
    }
    fmt::print("{{{}}}\n", fmt::join(members, ","));
    return EXIT_SUCCESS;
}

} // namespace torvane::dev
