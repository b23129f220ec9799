#include "screens/account/ScenePlayerUp.h"

#include "services/Services.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

/// The player's level, then the caps that it sets for heroes, soldiers and the castle; the action points come last.
constexpr int levelRows = 4;
constexpr double raysTurnMs = 24'000;

} // namespace

void ScenePlayerUp::createUI() {
    const int level = general().level;
    for (int row = 1; row <= levelRows; ++row) {
        showRise(row, level - 1);
    }
    // Built again after another overlay has covered it, it finds the new cap taken over already.
    showRise(levelRows + 1, std::min(app.gameData.maxAP(), general().maxAction - 1));
    app.gameData.setMaxAP();
    app.engine.timers().tween(node("rays"), {.time = raysTurnMs, .rotation = 360});

    Node& cover = ui::addScreenCover(view());
    onTouchBegan(cover, [this, &cover] {
        cover.swallowTouches();
        close();
    });

    app.flurry.add(fmt::format("upLevel_{}", level));
    app.flurry.setUserLevel(app.game.account.userId, level);
}

void ScenePlayerUp::destroyUI() {
    app.services.servicePlugins.offerWall.setUserLevel(general().level);
}

void ScenePlayerUp::showRise(int row, int from) {
    label(fmt::format("info.label{}", row)).setText(from);
    label(fmt::format("info.label{}R", row)).setText(from + 1);
}

} // namespace torvane
