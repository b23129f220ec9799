/*
 * Sets up a game whose scenes are empty doubles that write their creation, refreshes and saves
 * into one ScreenLog, so that a test can tell which screens were opened and in what order. The
 * constructor registers the doubles before it visits the first scene. The helpers then read back
 * the scene history and the texts on screen.
 */
#include "journeys/shell/ShellJourney.h"

#include "shell/params/AccountParams.h"

namespace torvane::dev {

namespace {

/// An empty screen that takes the place of a real one and writes down what happens to it.
class ScreenDouble final : public OriginalOverlay {
public:
    // The app keeps the log, so the doubles and the fixture share it, and each new double's params
    // replace those of the one before.
    explicit ScreenDouble(App& app, ScreenParams params = {}) : OriginalOverlay(app), log_(app.keep<ScreenLog>()) {
        log_.params = std::move(params);
    }

private:
    void createUI() override { note("create"); }
    void refreshScene() override { note("refresh"); }
    bool getChange() const override { return log_.hasChanges; }
    void doBackSave() override { note("save"); }
    void note(std::string_view event) { log_.events.push_back(fmt::format("{} {}", event, sceneName())); }

    ScreenLog& log_;
};

void giveModestMeans(server::Player& player) {
    player.general.coins = 5000;
    player.general.diamonds = 140;
    player.general.buyCoinsCount = 3;
    player.general.buyActionsCount = 3;
}

} // namespace

ShellJourney::ShellJourney(Settings settings)
    : game({.prepare = giveModestMeans, .scene = blankScene, .settings = std::move(settings)}) {
    for (const char* name :
         {"SceneMenu", "SceneCastle", "SceneHero", "SceneHeroDetail", "SceneSoldiers", "SceneMission",
          "SceneMenuLoading", "ScenePrepare", "SceneLoading", "SceneVip", "SceneCompetitiveTeam", "SceneExpeditionMap",
          "treasureShop", "ScenePvPOverlay_rule", "SceneLuckdraw_overlay"}) {
        app.screens.add<ScreenDouble>(name);
    }
    app.screens.add<ScreenDouble, MapParams>("SceneMap");
    app.screens.add<ScreenDouble, LevelParams>("SceneMapOverlay");
    app.screens.add<ScreenDouble, BattleParams>("SceneGame");
    app.screens.add<ScreenDouble, ResultParams>("SceneResult");
    app.screens.add<ScreenDouble, LoginParams>("SceneLogin");
    // The menu writes events of its own while it opens, so the log is cleared afterwards and
    // starts with the test's first step.
    game.gotoScene("SceneMenu");
    game.wait(1000);
    log.events.clear();
}

std::vector<std::string> ShellJourney::history() const {
    std::vector<std::string> names;
    for (const SceneWrapper::Entry& entry : app.scenes.history()) {
        if (entry.name != blankScene) {
            names.push_back(entry.name);
        }
    }
    return names;
}

bool ShellJourney::shows(std::string_view textKey) const {
    // Only a text that equals the whole translation counts, not one that merely contains it.
    return std::ranges::count(game.texts(), app.language[textKey]) > 0;
}

} // namespace torvane::dev
