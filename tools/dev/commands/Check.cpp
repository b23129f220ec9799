/*
 * Runs every check in a table of functions over one engine, prints each fault on a line of its own
 * and then their number, and makes the exit status a success only when that number is zero.
 */
#include <fmt/format.h>

#include "battle/SkeletonCheck.h"
#include "dev/commands/Commands.h"
#include "engine/Engine.h"
#include "ui/ResourceCheck.h"

namespace torvane::dev {

namespace {

/// Each gives its faults, a line to a fault.
constexpr std::vector<std::string> (*checks[])(Engine&) = {
    ui::checkResources,
    checkCatalog,
    battle::checkSkeletons,
};

} // namespace

int check() {
    Engine engine;
    size_t faults = 0;
    for (const auto findFaults : checks) {
        for (const std::string& fault : findFaults(engine)) {
            fmt::print("{}\n", fault);
            ++faults;
        }
    }
    fmt::print("{} faults\n", faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace torvane::dev
