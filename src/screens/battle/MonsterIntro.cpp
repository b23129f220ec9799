/*
 * Builds the introduction from a layout, slides its banners in while the monster fades in, and
 * accepts a touch once the banners have arrived. Closing runs the movement backwards, then removes
 * the group and calls onClose.
 */
#include "screens/battle/MonsterIntro.h"

#include "engine/Engine.h"
#include "ui/Context.h"

namespace torvane {

namespace {

constexpr Vec2 monsterOffset{200, 200};
constexpr double bannerOut = 456;
constexpr double bannerIn = 312;
constexpr double slideInMs = 300;
constexpr double slideOutMs = 350;
constexpr double monsterInMs = 500;
constexpr double monsterOutMs = 600;
constexpr double veilOutMs = 400;

} // namespace

MonsterIntro::MonsterIntro(Engine& engine, ui::Context& ui, const std::string& monster, std::function<void()> onClose)
    : Group(engine), onClose_(std::move(onClose)) {
    name = "monsterIntro";
    ui.layouts.buildInto(*this, "gameUI", "monsterIntro");
    get("lower").yScale *= -1;
    get<ui::Label>("text").setText(ui.language[monster + "GameStartEvent"]);
    monster_ = &ui.spineEditor.createEffect(get<Group>("figure"), {"spine/monsters/" + monster + ".json"}, "stand",
                                            engine.centre() + monsterOffset, {.loop = true});
    monster_->alpha = 0;
    engine.plainTimers().tween(*monster_, {.time = monsterInMs, .alpha = 1});
    slideBanners(bannerIn, slideInMs, [this] {
        get("text").isVisible = true;
        canClose_ = true;
    });
    onTouch = [this](const Touch& touch) {
        // Clearing the flag as it is read lets close run just once, however often the screen is
        // touched during the way out.
        if (touch.phase == TouchPhase::Began && std::exchange(canClose_, false)) {
            close();
        }
        return true;
    };
}

void MonsterIntro::slideBanners(double distance, double ms, std::function<void()> onArrival) {
    const double middle = engine().height() / 2;
    engine().plainTimers().tween(get("upper"), {.time = ms, .y = middle - distance});
    // The callback hangs on one banner only, so it runs once; both take the same time.
    engine().plainTimers().tween(get("lower"),
                                 {.time = ms, .y = middle + distance, .onComplete = std::move(onArrival)});
}

void MonsterIntro::close() {
    Scheduler& timers = engine().plainTimers();
    slideBanners(bannerOut, slideOutMs);
    timers.tween(get("veil"), {.time = veilOutMs, .alpha = 0});
    // The fade-in lasts 500 ms but a touch counts from 300 ms, so it may still be running and
    // would work against the fade-out.
    timers.cancelTweens(*monster_);
    // At 600 ms this outlasts the banners (350) and the veil (400), so the group is removed after
    // they have finished.
    timers.tween(*monster_, {.time = monsterOutMs, .alpha = 0, .onComplete = [this] {
                                 remove();
                                 onClose_();
                             }});
}

} // namespace torvane
