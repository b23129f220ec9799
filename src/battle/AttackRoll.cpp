/*
 * Turns an attacker's percentages into the outcome of one attack. The dice are copied from the
 * stats once; each roll then draws for crit, impact and slowing, and lays the fixed overrides over
 * the result last.
 */
#include "battle/AttackRoll.h"

#include "base/Random.h"

namespace torvane::battle {

AttackDice::AttackDice(const catalog::AttackStats& stats)
    : critPro(stats.critPro),
      critMulti(stats.critMulti),
      beatPro(stats.beatPro),
      beat{stats.beatType == catalog::BeatType::SuperBeat ? Impact::State::Beated2 : Impact::State::Beated,
           stats.beatDis},
      stunPro(stats.stunPro),
      stunTime(stats.stunTime),
      slowPro(stats.slowPro),
      slow{stats.slowTime, stats.slowMulti} {}

AttackRoll AttackDice::roll(Random& random, const AttackOverrides& overrides) const {
    AttackRoll result;
    if (random.chance(critPro + overrides.exCritPro)) {
        result.crit = critMulti;
    }
    const double beatChance = beatPro + overrides.exBeatPro;
    // With 20 for a knock-back and 10 for a stun, 1 to 20 knocks back, 21 to 30 stuns and the rest
    // does neither. Raising the knock-back chance shifts the stun's range up.
    if (const int die = random.between(1, 100); die <= beatChance) {
        result.impact = beat;
    } else if (die <= beatChance + stunPro + overrides.exStunPro) {
        result.impact = {Impact::State::Stun, stunTime};
    }
    if (random.chance(slowPro + overrides.exSlowPro)) {
        result.slow = slow;
    }
    result.crit = overrides.crit.value_or(result.crit);
    result.slow = overrides.slow.value_or(result.slow);
    // State and parameter are replaced separately, so overriding one keeps the rolled value of the
    // other.
    result.impact.state = overrides.state.value_or(result.impact.state);
    result.impact.stateparam = overrides.stateparam.value_or(result.impact.stateparam);
    return result;
}

} // namespace torvane::battle
