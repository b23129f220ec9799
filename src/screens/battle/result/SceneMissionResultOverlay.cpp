/*
 * Shows which missions of a won level were met, and carries the number of stars on to the result
 * screen. slideIn() and mark() call each other, row after row; the last row's stamp leads to
 * showResult(). stars_ grows along the way, so it is complete only after the last mark().
 */
#include "screens/battle/result/SceneMissionResultOverlay.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr size_t missionCount = 3;
constexpr double slideMs = 800;
constexpr double stampMs = 300;
constexpr double stampScale = 3;
constexpr double lingerMs = 1000;

} // namespace

Group& SceneMissionResultOverlay::row(size_t mission) const {
    return group(fmt::format("m{}", mission + 1));
}

void SceneMissionResultOverlay::createUI() {
    node("bg").swallowTouches();
    const catalog::LevelRecord* level = app.catalog.levels.find(params_.map, params_.isElite);
    for (size_t mission = 0; mission < missionCount; ++mission) {
        // Rows beyond the level's missions stay hidden, as do all rows if the level is not found.
        // The sequence still passes through them and takes the same time.
        row(mission).isVisible = level && mission < level->mission.size();
        if (row(mission).isVisible) {
            row(mission).get<ui::Label>("mission").setText(catalog::missionText(
                level->mission[mission], [this](const std::string& key) { return app.language[key]; }));
        }
    }
    slideIn(0);
}

void SceneMissionResultOverlay::slideIn(size_t mission) {
    // The goal is one screen width from where the row stands now, so a row must slide only once.
    app.engine.timers().tween(row(mission), {.time = slideMs,
                                             .x = row(mission).x - app.engine.size().x,
                                             .easing = Easing::OutSine,
                                             .onComplete = [this, mission] { mark(mission); }});
}

void SceneMissionResultOverlay::mark(size_t mission) {
    // A mission without an entry in `achieved` counts as not met.
    const bool isMet = mission < params_.achieved.size() && params_.achieved[mission];
    stars_ += isMet ? 1 : 0;
    row(mission).get("star").desaturation = isMet ? 0 : 1;

    Node& stamp = row(mission).get(isMet ? "ok" : "x");
    stamp.isVisible = true;
    stamp.setScale(stampScale);
    Tween shrink{.time = stampMs, .xScale = 1, .yScale = 1, .easing = Easing::InSine};
    // The next row starts while this stamp is still shrinking. After the last one, the screen
    // waits for the stamp and lingers a second before it moves on.
    if (mission + 1 < missionCount) {
        slideIn(mission + 1);
    } else {
        shrink.onComplete = [this] { after(lingerMs, [this] { showResult(); }); };
    }
    app.engine.plainTimers().tween(stamp, std::move(shrink));
}

void SceneMissionResultOverlay::showResult() {
    app.scenes.gotoScene("SceneResult",
                         ResultParams{.won = true, .stars = stars_, .isElite = params_.isElite, .mapID = params_.map});
}

} // namespace torvane
