/*
 * Queues staged steps and takes them strictly in order, each by its condition or by the end of its
 * patience.
 */
#include "screens/battle/scripted/BattleScript.h"

#include "battle/Battle.h"

namespace torvane {

void BattleScript::when(Condition condition, Action action, double patienceMs) {
    steps_.push_back({std::move(condition), std::move(action), patienceMs});
}

void BattleScript::after(double ms, Action action) {
    when([] { return false; }, std::move(action), ms);
}

void BattleScript::update(const battle::Battle& battle) {
    while (gameStep_ < steps_.size() && !battle.isPaused() && !battle.isGameOver()) {
        const Step& step = steps_[gameStep_];
        const double waitedMs = battle.timeMs() - waitingSinceMs_;
        // The half frame takes a timed step at the frame nearest its time, not one late through
        // rounding.
        if (waitedMs + Engine::frameMs / 2 < step.patienceMs && !step.condition()) {
            return;
        }
        ++gameStep_;
        waitingSinceMs_ = battle.timeMs();
        callIfSet(step.action);
    }
}

} // namespace torvane
