#pragma once

#include <optional>

#include "catalog/UnitRecord.h"

namespace torvane {
class Random;
}

namespace torvane::battle {

/// What a hit does to its target beside the damage.
struct Impact {
    enum class State {
        None,
        Beated,
        Beated2,   ///< A heavy knock-back.
        Allbeated, ///< A knock-back that neither immunity nor a stun prevents.
        Stun,
    };

    State state = State::None;
    double stateparam = 0; ///< The distance of a knock-back, the seconds of a stun.
};

struct Slow {
    double seconds = 0; ///< 0 for none.
    double factor = 1;
};

/// The luck of one attack.
struct AttackRoll {
    double crit = 1;
    Impact impact;
    Slow slow;

    bool isCritical() const { return crit > 1; }
};

/// What an attack makes of its roll: chances added to the attacker's, in percent, and outcomes that it has whatever the
/// dice say. The dice are thrown all the same.
struct AttackOverrides {
    double exCritPro = 0;
    double exBeatPro = 0;
    double exStunPro = 0;
    double exSlowPro = 0;
    std::optional<double> crit;
    std::optional<Slow> slow;
    std::optional<Impact::State> state;
    std::optional<double> stateparam;
};

/// An attacker's chances, in percent. A copy serves a spell that outlives its caster.
struct AttackDice {
    explicit AttackDice(const catalog::AttackStats& stats);

    double critPro;
    double critMulti;
    double beatPro;
    Impact beat;
    double stunPro;
    double stunTime;
    double slowPro;
    Slow slow;

    /// A knock-back and a stun share one die, so a hit has at most one of them.
    AttackRoll roll(Random& random, const AttackOverrides& overrides = {}) const;
};

/// One blow as its target receives it.
struct Hit {
    double amount = 0;
    Impact impact;
    Slow slow;
    bool isCrit = false;
    bool isMagic = false;
};

} // namespace torvane::battle
