/*
 * Turns touches on the battlefield into walking orders for the main hero, and the auto-run button
 * into a switch of its isAuto flag. One finger steers at a time, remembered with the side it last
 * chose.
 */
#include "screens/battle/HeroControl.h"

#include "battle/Battle.h"
#include "battle/heroes/Hero.h"
#include "screens/battle/BattleHud.h"
#include "services/Analytics.h"

namespace torvane {

void releaseHeroControl(battle::Battle& battle) {
    if (battle::Hero* hero = battle.mainHero()) {
        hero->releaseControl();
    }
}

HeroControl::HeroControl(battle::Battle& battle, BattleHud& hud, Analytics& flurry)
    : battle_(battle), hud_(hud), flurry_(flurry) {
    hud.autoHeroBtn().get("autoRun").onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            toggleAutoRun();
        }
        return true;
    };
}

void HeroControl::setAutoGame(bool isOn) {
    if (battle::Hero* hero = battle_.mainHero()) {
        hero->isAuto = isOn;
    }
    hud_.showAutoRun(isOn);
}

void HeroControl::toggleAutoRun() {
    const battle::Hero* hero = battle_.mainHero();
    if (!hero) {
        return;
    }
    setAutoGame(!hero->isAuto);
    // After the switch, so that a hero who was running by itself stops.
    releaseHeroControl(battle_);
    // The flag already holds the new state here, so switching on reports AutoRun.
    flurry_.add(hero->isAuto ? "AutoRun" : "CancelAutoRun");
}

void HeroControl::clickScreen(const Touch& touch) {
    const bool isSteering = steering_ && steering_->touchId == touch.id;
    // Handled before the checks below, so that lifting the finger ends the steering even while the
    // battle is paused or the hero is dead.
    if (isSteering && touch.isOver()) {
        steering_.reset();
        releaseHeroControl(battle_);
        return;
    }
    battle::Hero* hero = battle_.mainHero();
    if (!hero || hero->isDead() || heroControlLimit || battle_.allRoleStand() || battle_.isPaused()) {
        return;
    }
    // Taking off the camera offset gives a field position: a touch at 500 with an offset of -300
    // lies at 800, to the right of a hero at 700.
    const bool isLeft = touch.position.x - battle_.view().cameraOffset().x < hero->x;
    // A held finger gives a new order only when it and the hero have changed sides.
    if (touch.phase != TouchPhase::Began && !(isSteering && steering_->isLeft != isLeft)) {
        return;
    }
    steering_ = {touch.id, isLeft};
    if (isLeft) {
        hero->goLeft();
    } else {
        hero->goRight();
    }
}

} // namespace torvane
