#pragma once

#include "catalog/Drops.h"

namespace torvane {

class App;

/// The game's one drop-rate bonus, `app.keep<DropRate>()`: battles raise it, and the drops of a win spend it.
struct DropRate : catalog::DropRateBonus {
    explicit DropRate(App& /*app*/) {}
};

} // namespace torvane
