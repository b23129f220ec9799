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

AttackRoll AttackDice::roll(Random& random) const {
    AttackRoll result;
    if (random.chance(critPro)) {
        result.crit = critMulti;
    }
    if (const int die = random.between(1, 100); die <= beatPro) {
        result.impact = beat;
    } else if (die <= beatPro + stunPro) {
        result.impact = {Impact::State::Stun, stunTime};
    }
    if (random.chance(slowPro)) {
        result.slow = slow;
    }
    return result;
}

} // namespace torvane::battle
