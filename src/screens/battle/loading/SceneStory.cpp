/*
 * Builds the scenery and lays the dialogue over it; when refreshed, it hands the same battle on to
 * the loading scene.
 */
#include "screens/battle/loading/SceneStory.h"

#include "shell/Screen.h"

namespace torvane {

void SceneStory::createUI() {
    app.ui.layouts.build(mainGroup(), "LoadingUI", "scenery");
    const catalog::Dialogue* story = app.catalog.levels.story(battle_.map);
    // A map without a story gets an empty dialogue, which closes as soon as it has been shown.
    app.scenes.showOverlay("SceneStoryOverlay", story ? *story : catalog::Dialogue());
}

void SceneStory::refreshScene() {
    app.scenes.gotoScene("SceneLoading", battle_);
}

} // namespace torvane
