#include <fmt/format.h>

#include "dev/commands/Commands.h"

namespace torvane::dev {

namespace {

/// The screens come first, as their start-up is timed from the start of the process.
constexpr void (*benchmarks[])(Figures&) = {
    benchScreens,
    benchBattle,
};

} // namespace

int bench() {
    Figures figures;
    for (const auto measure : benchmarks) {
        measure(figures);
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
