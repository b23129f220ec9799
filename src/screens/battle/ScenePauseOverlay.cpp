/*
 * Wires the pause menu's buttons: resume only closes the overlay, while restart and menu first end
 * the running battle as abandoned and then change the scene.
 */
#include "screens/battle/ScenePauseOverlay.h"

#include "screens/battle/OriginalSceneGame.h"
#include "services/Advertising.h"
#include "shell/Screen.h"

namespace torvane {

void ScenePauseOverlay::createUI() {
    addBlackBg();
    onClick("resume", [this] { close(); });
    onClick("restart", [this] {
        abandon();
        app.scenes.previous();
    });
    onClick("menu", [this] {
        abandon();
        app.scenes.gotoScene("SceneMenu");
    });
    button("more").onRelease = [this] { app.iAds.interstitials.moregames(); };
    button("more").isVisible = !app.re.isChina;
    node("board").isVisible = !app.re.isChina;
    node("shortBoard").isVisible = app.re.isChina;
}

// Must run before the scene changes, since it finds the battle through the current scene. If that
// is no battle, nothing is ended.
void ScenePauseOverlay::abandon() {
    if (auto* game = dynamic_cast<OriginalSceneGame*>(app.scenes.currentScene())) {
        game->battle().endGame(battle::Outcome::Abandon);
    }
}

} // namespace torvane
