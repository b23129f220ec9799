/*
 * Places an animated head on a menu layer for the current story step and starts that step's battle
 * when a touch on it ends.
 */
#include "screens/home/StoryHook.h"

#include "screens/home/FeatureButton.h"
#include "shell/Screen.h"
#include "shell/params/BattleParams.h"

namespace torvane {

namespace {

constexpr int heroOfStep[] = {4, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2, 3};
constexpr Vec2 places[] = {{173, 370}, {497, 221}, {687, 429}, {1327, 359}, {1500, 253}};
constexpr int heroLevel = 20;

void startBattle(App& app, int step, int heroType) {
    const BattleParams battle{.map = {catalog::eventWorld, step},
                              .hero = {.name = catalog::heroName(heroType),
                                       .level = heroLevel,
                                       .skills = {{heroLevel, heroLevel, heroLevel, heroLevel}}}};
    // A battle with a story goes to its telling first; others go straight to loading. Both get the
    // same parameters.
    app.scenes.gotoScene(app.catalog.levels.story(battle.map) ? "SceneStory" : "SceneLoading", battle);
}

} // namespace

Node* addStoryHook(App& app, Group& layer, const protocol::StoryProgress& progress) {
    const int step = progress.step;
    const int place = progress.indexPosition;
    // Step and place count from 1, and values outside the tables give no hook. Step 5 picks hero
    // 2, and place 2 puts the head at 497, 221.
    if (step < 1 || step > std::ssize(heroOfStep) || place < 1 || place > std::ssize(places)) {
        return nullptr;
    }
    const int heroType = heroOfStep[step - 1];
    auto& head = app.ui.spineEditor.init(layer, {"spine/menu/hero_ui_tou", menuAtlas}, places[place - 1]);
    head.name = "storyHook";
    head.setAnimation(0, fmt::format("loop{}", heroType), true);
    head.onTouch = [&app, step, heroType](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) {
            startBattle(app, step, heroType);
        }
        return true;
    };
    return &head;
}

} // namespace torvane
