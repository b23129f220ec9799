#pragma once

#include <functional>
#include <vector>

#include "shell/Action.h"

namespace torvane {

namespace battle {
class Battle;
}

/// The steps of a staged battle, which are taken one after another in the battle's own time: a step that pauses the
/// battle holds up the rest. A fight may always go otherwise than it was staged, so no step waits for ever.
class BattleScript {
public:
    using Condition = std::function<bool()>;

    static constexpr double usualPatienceMs = 30'000;

    /// Adds a step that is taken when the condition holds, or has been awaited for `patienceMs`.
    void when(Condition condition, Action action = {}, double patienceMs = usualPatienceMs);
    /// Adds a step that is taken some time after the one before.
    void after(double ms, Action action = {});

    /// Takes the steps that are due, unless the battle is decided.
    void update(const battle::Battle& battle);

private:
    struct Step {
        Condition condition;
        Action action;
        double patienceMs;
    };

    std::vector<Step> steps_;
    size_t gameStep_ = 0;
    double waitingSinceMs_ = 0;
};

} // namespace torvane
