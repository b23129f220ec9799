/*
 * Walks between scenes and overlays, then checks where the game stands, which scenes the history
 * holds and which parameters and events reached the journey's log. The log keeps the latest
 * parameters as a std::any, so each check casts them to the exact type it expects, and a wrong
 * type throws. Battles are passed through by scene changes alone, without being played. The last
 * test needs no fixture and builds a Driver for each screen size.
 */
#include "journeys/shell/ShellJourney.h"

namespace torvane::dev {
namespace {

class Navigation : public ShellJourney {
protected:
    // The result is opened without a map, so a mapID found in log.params afterwards was filled in
    // from the battle that came before it.
    void fight(catalog::MapId map) {
        game.gotoScene("SceneLoading");
        game.gotoScene("SceneGame", BattleParams{.map = map});
        EXPECT_FALSE(game.isShown("bar"));
        game.gotoScene("SceneResult", ResultParams{.won = true});
    }
};

TEST_F(Navigation, RosterScreensReplaceEachOtherOnTheWayBack) {
    EXPECT_FALSE(game.isShown("houtui"));
    game.tap("baseBtn");
    game.tap("btnsBtn");
    game.wait(200);
    game.tap("heroBtn");
    game.gotoScene("SceneMenuLoading");
    game.gotoScene("SceneHeroDetail");
    // SceneMenuLoading was passed through but leaves no entry, so going back can never land on a
    // loading screen.
    EXPECT_THAT(history(), ElementsAre("SceneMenu", "SceneHero", "SceneHeroDetail"));

    game.gotoScene("SceneSoldiers");
    // SceneSoldiers takes the place of both hero screens, which is why one tap on houtui is enough
    // to reach the menu.
    EXPECT_THAT(history(), ElementsAre("SceneMenu", "SceneSoldiers"));
    game.tap("houtui");
    EXPECT_EQ(game.scene(), "SceneMenu");
}

TEST_F(Navigation, TheResultKnowsItsBattleAndLeadsBackOrOn) {
    game.gotoScene("SceneMap", MapParams{.chapter = 2});
    game.gotoScene("ScenePrepare");
    EXPECT_FALSE(game.isShown("btnsBtn"));
    fight({2, 7});
    EXPECT_EQ(std::any_cast<ResultParams>(log.params).mapID, (catalog::MapId{2, 7}));

    app.scenes.restartGame();
    // Restarting drops the loading, battle and result scenes and ends on the preparation screen,
    // with the map still behind it.
    EXPECT_THAT(history(), ElementsAre("SceneMenu", "SceneMap", "ScenePrepare"));

    fight({2, 7});
    app.scenes.nextGame(true);
    EXPECT_EQ(std::any_cast<MapParams>(log.params).chapter, 2);
    EXPECT_EQ(std::any_cast<MapParams>(log.params).isElite, true);
    game.tap("houtui");
    EXPECT_EQ(game.scene(), "SceneMenu");
}

TEST_F(Navigation, AnExpeditionBattleLeadsBackToTheExpeditionMap) {
    game.gotoScene("SceneExpeditionMap");
    game.gotoScene("SceneCompetitiveTeam");
    fight(catalog::expeditionMap);
    app.scenes.restartGame();
    // Here the team screen is dropped as well, whereas a restart from an ordinary battle keeps
    // ScenePrepare.
    EXPECT_THAT(history(), ElementsAre("SceneMenu", "SceneExpeditionMap"));
}

TEST_F(Navigation, ACoveredOverlayIsBuiltAgainAndTheLastRefreshesTheScene) {
    game.showOverlay("SceneMapOverlay", LevelParams{.map = {3, 4}});
    // Asking for the overlay that is already open builds nothing, and its {1, 1} is dropped: the
    // hide below brings back {3, 4}.
    game.showOverlay("SceneMapOverlay", LevelParams{.map = {1, 1}});
    game.showOverlay("SceneLuckdraw_overlay");
    // A second lucky draw is built anew but adds no layer. Two hides therefore suffice: the first
    // rebuilds the map overlay, the second refreshes the scene.
    game.showOverlay("SceneLuckdraw_overlay");
    app.scenes.hideOverlay();
    EXPECT_EQ(std::any_cast<LevelParams>(log.params).map, (catalog::MapId{3, 4}));
    app.scenes.hideOverlay();
    game.settle();
    EXPECT_THAT(log.events, ElementsAre("create SceneMapOverlay", "create SceneLuckdraw_overlay",
                                        "create SceneLuckdraw_overlay", "create SceneMapOverlay", "refresh SceneMenu"));
    EXPECT_FALSE(game.isShown("houtui"));
}

TEST_F(Navigation, TheBarComesBackWhicheverOverlayHidIt) {
    game.gotoScene("SceneCastle");
    game.showOverlay("treasureShop");
    EXPECT_FALSE(game.isShown("houtui"));
    game.showOverlay("ScenePvPOverlay_rule");
    EXPECT_FALSE(game.isShown("bar"));
    app.scenes.hideOverlay();
    app.scenes.hideOverlay();
    EXPECT_TRUE(game.isShown("houtui"));
}

TEST_F(Navigation, AnUnknownScreenOrWrongParametersChangeNothing) {
    game.showOverlay("treasureShop");
    app.scenes.gotoScene("SceneNowhere");
    // The scene exists but expects MapParams, so the call must be turned down before anything on
    // screen or in the history is touched.
    app.scenes.gotoScene("SceneMap", LevelParams());
    app.scenes.showOverlay("SceneNowhere");
    EXPECT_EQ(game.scene(), "SceneMenu");
    EXPECT_EQ(game.overlay(), "treasureShop");
    EXPECT_THAT(history(), ElementsAre("SceneMenu"));
}

TEST_F(Navigation, ASceneChangeEndsManagedTimersAndTheTutorialsControls) {
    const Lifetime lifetime;
    bool hasFired = false;
    // The timer is due at 100 and the wait below lasts 200, so it would have fired if left alone.
    // Its lifetime is still running too, which leaves the scene change as what ended it.
    app.engine.timers().after(lifetime, 100, [&] { hasFired = true; });
    app.help.addBtn(app.layers.bar, "lasting", {});
    app.topBar.initAlpha();
    app.topBar.showAlphaTrans();

    app.help.findBtn("base")->handler();
    game.wait(200);
    EXPECT_EQ(game.scene(), "SceneCastle");
    EXPECT_FALSE(hasFired);
    EXPECT_FALSE(app.help.findBtn("lasting"));
    EXPECT_TRUE(app.help.findBtn("back"));
    EXPECT_EQ(app.topBar.alpha, 1);
}

TEST_F(Navigation, BackOffersToSaveChangesAndLeavesEitherWay) {
    log.hasChanges = true;
    // The events pile up over both rounds, so cancelBtn must go first: it expects no save and
    // okBtn then expects one. In the other order the earlier save would still be counted.
    for (const std::string button : {"cancelBtn", "okBtn"}) {
        game.gotoScene("SceneCompetitiveTeam");
        game.tap("houtui");
        EXPECT_EQ(game.popupText(), app.language["save_change"]);
        game.tap(button);
        EXPECT_EQ(game.scene(), "SceneMenu");
        EXPECT_EQ(std::ranges::count(log.events, "save SceneCompetitiveTeam"), button == "okBtn");
    }
}

TEST(BaseScenes, StandOnTheCanvasInTheMiddleOfEachScreen) {
    // The corner is half of what the screen has beyond 960 x 640: 1136 wide gives (1136 - 960) / 2
    // = 88, and 1024 x 768 gives 32 and 64.
    const std::pair<Vec2, Vec2> cases[] = {{{1136, 640}, {88, 0}}, {{960, 640}, {0, 0}}, {{1024, 768}, {32, 64}}};
    for (const auto& [size, corner] : cases) {
        Driver game({.scene = "SceneChallenge", .contentSize = size});
        const Group& view = game.app().scenes.currentScene()->view();
        EXPECT_EQ(view.get("mainGroup").position(), corner);
        EXPECT_EQ(view.get("mainBg").position(), size * 0.5);
    }
}

} // namespace
} // namespace torvane::dev
