/*
 * Plays the top bar of the game against the screen doubles: the counting amounts, the popups that
 * sell coins and action points, the spinner over a pending request, and the menu of entries with
 * its badges. Tests tap the bar, let time pass, and compare what is shown with the mirror, the
 * stored player or the requests sent. The waits matter, since several tests act in the middle of
 * an animation.
 */
#include "journeys/shell/ShellJourney.h"

namespace torvane::dev {
namespace {

using Bar = ShellJourney;

TEST_F(Bar, CountsToEachNewAmountInTurn) {
    EXPECT_EQ(game.text("coinNum"), "5,000");
    EXPECT_EQ(game.text("diamondNum"), "140");
    EXPECT_EQ(game.text("ap"), std::to_string(app.serverData.general.actions));
    EXPECT_EQ(game.text("fullAp"), std::to_string(app.serverData.general.maxAction));

    game.sounds.clear();
    // After 200 ms the number is still on its way to 9,000. The next amount arrives during that
    // count and must win, and each of the two changes makes one sound.
    app.serverData.general.coins = 9000;
    game.wait(200);
    EXPECT_THAT(game.text("coinNum"), testing::AllOf(Not("5,000"), Not("9,000")));
    app.serverData.general.coins = 7;
    game.wait(1500);
    EXPECT_EQ(game.text("coinNum"), "7");
    EXPECT_THAT(game.sounds, SizeIs(2));
}

TEST_F(Bar, SellsCoinsAtARisingPriceUntilTheDiamondsRunOut) {
    const auto buy = [this](const char* count, const char* price, const char* gain) {
        game.tap("bar.coin");
        EXPECT_THAT(game.text("popup.count"), HasSubstr(count));
        EXPECT_EQ(game.text("popup.price"), price);
        EXPECT_EQ(game.text("popup.gain"), gain);
        game.tap("popup.use");
        game.wait(1000);
    };
    // From 5,000 coins and 140 diamonds, the first two purchases lead to 10,000 and 90, then to
    // 18,000 and 10. The body sent holds differences rather than new totals, hence the -50 and -1.
    buy("3/3", "50", "5,000");
    EXPECT_EQ(game.network().last().body,
              fmt::format(R"({{"buyCoinsCount":-1,"buyCoinsTotal":1,"coins":5000,"diamonds":-50,"groupId":{},)"
                          R"("playerId":{},"purchase":1}})",
                          game.account().groupId, game.account().id));
    buy("2/3", "80", "8,000");
    EXPECT_EQ(game.text("coinNum"), "18,000");
    EXPECT_EQ(game.text("diamondNum"), "10");

    // With 10 diamonds left the price of 100 cannot be met, so the bar offers gems and sends no
    // third request.
    buy("1/3", "100", "10,000");
    EXPECT_TRUE(shows("overlay_gems"));
    EXPECT_THAT(game.network().requests(), SizeIs(2));
}

TEST_F(Bar, SellsActionPointsWhilePurchasesAreLeft) {
    game.edit([](server::Player& player) { player.general.buyActionsCount = 1; });
    const int actions = app.serverData.general.actions;
    // The first round uses up the only purchase: 120 points for 50 of the 140 diamonds. The second
    // changes nothing and says so.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.tap("bar.actions");
        game.tap("popup.use");
    }
    EXPECT_TRUE(shows("no_Count"));
    EXPECT_EQ(game.stored().general.actions, actions + 120);
    EXPECT_EQ(game.stored().general.diamonds, 90);
}

TEST_F(Bar, AnExpiredLoginLeadsToTheLoginScene) {
    game.accounts().dropToken(game.account().id);
    game.tap("bar.coin");
    game.tap("popup.use");
    EXPECT_EQ(game.popupText(), app.language["Err_1"]);
    EXPECT_FALSE(game.isShown("cancelBtn"));
    game.tap("okBtn");
    EXPECT_EQ(game.scene(), "SceneLogin");
    EXPECT_FALSE(game.isShown("popup"));
}

TEST_F(Bar, TheSpinnerCoversEverythingUntilTheRequestTimesOut) {
    game.network().drop("users/");
    game.tap("bar.coin");
    game.tap("popup.use");
    game.gotoScene("SceneCastle");
    game.wait(12'500);
    // The driver's tap throws for a covered node, whereas tapAt touches the bare point. The second
    // proves that the spinner swallows a real touch, as the scene stays the same.
    EXPECT_THROW(game.tap("bar.diamond"), std::runtime_error);
    game.tapAt(game.centreOf("bar.diamond"));
    EXPECT_EQ(game.scene(), "SceneCastle");

    game.wait(500);
    EXPECT_FALSE(game.isShown("loading"));
    EXPECT_EQ(game.popupText(), app.language["network_error"]);
}

TEST_F(Bar, TheMenuCarriesBadgesAndStaysOpenDuringTheTutorial) {
    app.serverData.tipsdata.dayCount = 2;
    app.serverData.tipsdata.mainCount = 1;
    app.topBar.setRedTips();
    // The badge adds both counts, 2 + 1. The toggle has none while the entries are open, and gets
    // its mark once they are shut.
    EXPECT_EQ(game.text("btnMission.tips"), "3");
    EXPECT_FALSE(game.isShown("btnsBtn.tips"));

    game.tap("btnsBtn");
    game.wait(200);
    EXPECT_FALSE(game.isShown("missionBtn"));
    EXPECT_EQ(game.text("btnsBtn.tips"), "!");

    app.help.progress.isRunning = true;
    game.tap("btnsBtn");
    game.wait(300);
    const Vec2 opened = game.centreOf("missionBtn");
    // During the tutorial the second press must not even start the slide, so the entry's place is
    // compared after 50 ms, before a closing menu could have hidden it.
    game.tap("btnsBtn");
    game.wait(50);
    EXPECT_TRUE(game.isShown("missionBtn"));
    EXPECT_EQ(game.centreOf("missionBtn"), opened);
}

TEST_F(Bar, APressWhileTheEntriesSlideAwayLeavesTheMenuShut) {
    ASSERT_TRUE(game.isShown("missionBtn"));
    game.tap("btnsBtn");
    game.wait(100);
    ASSERT_TRUE(game.isShown("missionBtn"));
    // The entries are still sliding here, 100 ms after the first press. The second press must not
    // turn them back.
    game.tap("btnsBtn");
    game.wait(300);
    EXPECT_FALSE(game.isShown("missionBtn"));
    EXPECT_EQ(game.node("btnsIcon").xScale, 1);
}

TEST_F(Bar, OnlyTheToggleAndTheRedDotsSetTheTogglesBadge) {
    app.serverData.tipsdata.dayCount = 1;
    app.topBar.setRedTips();
    game.tap("btnsBtn");
    game.wait(300);
    ASSERT_EQ(game.text("btnsBtn.tips"), "!");

    // The main menu opens the menu by itself, and the others close it.
    for (const char* scene : {"SceneCastle", "SceneMenu"}) {
        game.gotoScene(scene);
        game.wait(300);
        EXPECT_EQ(game.text("btnsBtn.tips"), "!") << scene;
    }
    // The menu scene left the entries open, so the first press shuts them and the second opens
    // them, which takes the badge away.
    for (int press = 0; press < 2; ++press) {
        game.tap("btnsBtn");
        game.wait(300);
    }
    EXPECT_FALSE(game.isShown("btnsBtn.tips"));
    game.gotoScene("SceneHero");
    // The hero scene and the overlay shut the menu without a press, so the badge stays off until
    // setRedTips is called.
    game.showOverlay("treasureShop");
    game.wait(300);
    EXPECT_FALSE(game.isShown("btnsBtn.tips"));

    app.topBar.setRedTips();
    EXPECT_EQ(game.text("btnsBtn.tips"), "!");
}

TEST_F(Bar, TheEntryOfTheCurrentSceneOnlyClosesTheMenu) {
    game.tap("heroBtn");
    game.tap("btnsBtn");
    game.wait(200);
    // The game is already in SceneHero, so this tap only shuts the menu, and the log still holds a
    // single creation.
    game.tap("heroBtn");
    EXPECT_FALSE(game.isShown("heroBtn"));
    EXPECT_THAT(log.events, ElementsAre("create SceneHero"));
}

TEST_F(Bar, ASwitchOfLanguageShowsAtOnceAndSurvivesARestart) {
    app.setLanguage("Chinese");
    EXPECT_EQ(game.text("btnHero.hero"), "英雄");
    game.restart();
    // The app is asked for anew, as the fixture's reference was bound before the restart.
    EXPECT_EQ(game.app().language.get(), "Chinese");
}

} // namespace
} // namespace torvane::dev
