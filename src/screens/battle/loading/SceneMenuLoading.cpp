/*
 * Fills the shared loading view with a random hero, and after 200 ms goes on to the scene and
 * parameters it was given.
 */
#include "screens/battle/loading/SceneMenuLoading.h"

#include "screens/battle/loading/LoadingView.h"
#include "shell/SceneWrapper.h"

namespace torvane {

namespace {

constexpr double shownMs = 200;

} // namespace

void SceneMenuLoading::createUI() {
    fillLoadingView(app, mainGroup());
}

void SceneMenuLoading::didShow() {
    app.engine.plainTimers().after(*this, shownMs, [this] { app.scenes.gotoScene(next_.sceneName, next_.params); });
}

} // namespace torvane
