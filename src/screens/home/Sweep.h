#pragma once

#include "catalog/ActionCost.h"
#include "shell/Action.h"
#include "shell/params/HomeParams.h"

namespace torvane {

class App;

/// A run of sweeps of one campaign level.
struct SweepOrder {
    LevelParams level;
    int count = 1;
    /// The sweeps that are paid for with a diamond in place of a ticket.
    int missingTickets = 0;

    int actions() const { return count * catalog::actionCost(level.isElite); }
};

/// Wins a level again without a fight: rolls and credits the drops, shows them and uploads the run. The run belongs to
/// the current scene, because the level-up that it may bring destroys the overlay that started it.
void sweep(App& app, const SweepOrder& order, Action onUploaded);

} // namespace torvane
