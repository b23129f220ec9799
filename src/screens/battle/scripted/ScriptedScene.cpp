/*
 * Stages a script's units and directs them through helpers that check the handle first, so a step
 * can address a unit without asking whether it is still there.
 */
#include "screens/battle/scripted/ScriptedScene.h"

namespace torvane {

bool hasFallen(const Actor& actor) {
    return !actor || actor->isDead();
}

void setLeftBound(const Actor& actor, double x) {
    if (actor) {
        actor->leftBound = x;
    }
}

void setRightBound(const Actor& actor, double x) {
    if (actor) {
        actor->rightBound = x;
    }
}

void say(const Actor& actor, std::string_view key) {
    if (!hasFallen(actor)) {
        actor->say(key);
    }
}

// The rear bound is the camera's own, so only the forward one is the script's choice.
Actor ScriptedScene::stageSoldier(std::string_view kind, int soldierLevel, double x, double rightBound) {
    return createSoldier(battle(), kind, soldierLevel, x, {camera().leftCameraBound(), rightBound});
}

Actor ScriptedScene::stageMonster(std::string_view id, double x, double leftBound) {
    return createEnemy(battle(), id, x, {leftBound, camera().rightCameraBound()});
}

} // namespace torvane
