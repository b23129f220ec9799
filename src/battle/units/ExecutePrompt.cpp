#include "battle/units/ExecutePrompt.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "engine/Image.h"
#include "ui/Context.h"

namespace torvane::battle {

namespace {

constexpr double promptY = -300;
constexpr double arrowHighY = -110;
constexpr double arrowLowY = -80;
constexpr double moveMs = 500;

} // namespace

ExecutePrompt::ExecutePrompt(Engine& engine, Battle& battle, std::function<void()> execute)
    : Group(engine),
      mainPoint(battle.createEffect(*this, {"spine/effects/executeBtn.json"},
                                    battle.ui().language.get() == ui::english ? "loop_en" : "loop_cn", {},
                                    {.loop = true})) {
    name = "executeGuidance";
    y = promptY;
    mainPoint.name = "mainPoint";
    mainPoint.setScale(0.3);
    engine.plainTimers().tween(mainPoint, {.time = moveMs, .xScale = 1.3, .yScale = 1.3, .rotation = 360});
    bob(addAt<Image>({0, arrowHighY}, battle.ui().atlas(gameUiAtlas), "executeArrow"), arrowLowY, arrowHighY);

    mainPoint.onTouch = [this, &battle, execute = std::move(execute)](const Touch& touch) {
        callIfSet(eventFunc);
        // One execution at a time: a second would leave the first unit marked but never struck.
        // None during a pause: it hides the HUD, and with it whatever would end the pause.
        if (touch.phase == TouchPhase::Began && !battle.isGameOver() && !battle.allRoleStand() && !battle.isPaused()) {
            remove();
            execute();
        }
        return true;
    };
}

void ExecutePrompt::bob(Node& arrow, double toY, double thenY) {
    engine().plainTimers().tween(
        arrow, {.time = moveMs, .y = toY, .onComplete = [=, this, &arrow] { bob(arrow, thenY, toY); }});
}

} // namespace torvane::battle
