/*
 * Sets the pages of the heroes side by side, a screen's width apart, and shows one by moving the
 * whole group to the left. heroType_ drives the rest: turn() changes it, and the arrows and the
 * slide follow from it.
 */
#include "screens/roster/SceneHeroDetail.h"

#include "screens/roster/HeroPage.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double slideMs = 800;

} // namespace

void SceneHeroDetail::createUI() {
    Group& pages = group("maingrp");
    for (int heroType = 1; heroType <= protocol::heroCount; ++heroType) {
        if (app.serverData.hero(heroType)) {
            // The place depends on the hero type and not on the pages so far, so a hero without a
            // record leaves a gap and the others stay where turn() expects them.
            pages_.push_back(pages.addAt<HeroPage>({pageX(heroType), 0}, app, *this, heroType));
        }
    }
    pages.x = -pageX(heroType_);
    showArrows();
    onClick("leftChoose", [this] { turn(-1); });
    onClick("rightChoose", [this] { turn(1); });
    if (app.serverData.equipment.slots.empty()) {
        app.api.equipment.getHeroDetailInfo().withRetry().send(*this, [this] {
            refreshScene();
            app.help.init();
        });
    }
}

void SceneHeroDetail::refreshScene() {
    for (const Handle<HeroPage>& page : pages_) {
        // An overlay may finish closing after the account has gone.
        if (page && !app.serverData.heroes.empty()) {
            page->refresh();
        }
    }
}

void SceneHeroDetail::turn(int pages) {
    heroType_ = std::clamp(heroType_ + pages, 1, protocol::heroCount);
    showArrows();
    // The old slide must end first, or two tweens would pull at the same x when an arrow is
    // pressed twice quickly.
    slide_.cancel();
    slide_ = app.engine.timers().tween(node("maingrp"),
                                       {.time = slideMs, .x = -pageX(heroType_), .easing = Easing::OutExpo});
}

void SceneHeroDetail::showArrows() {
    node("leftChoose").isVisible = heroType_ > 1;
    node("rightChoose").isVisible = heroType_ < protocol::heroCount;
}

double SceneHeroDetail::pageX(int heroType) const {
    // On a screen 1000 wide, hero 3 has its page at 2000, and the group moves to -2000 to show it.
    return (heroType - 1) * app.engine.size().x;
}

} // namespace torvane
