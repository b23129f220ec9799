/*
 * Pays and grants through the game data and compares three things: the callback count, the app's
 * mirror of the account and what the server has stored. The fixture's account starts with 5000
 * coins and 140 diamonds, and the amounts below are chosen around those limits. The last test
 * makes the same kind of request over HTTP.
 */
#include "journeys/shell/ShellJourney.h"

namespace torvane::dev {
namespace {

class Paying : public ShellJourney {
protected:
    int paid = 0;
    const Action onPaid = [this] { ++paid; };
};

TEST_F(Paying, TakesTheOneCurrencyDownToTheLastCoin) {
    const int attacks = app.serverData.general.pvpCount;
    // A negative price is taken in diamonds and rounded up to a whole one, so -0.5 is sent as -1
    // and 140 becomes 139. A positive price is taken in coins.
    app.gameData.pay(scene(), -0.5, onPaid, {.pvpCount = 5});
    game.settle();
    EXPECT_THAT(game.network().last().body, HasSubstr(R"("coins":0,"diamonds":-1,)"));
    app.gameData.pay(scene(), 5000, onPaid);
    game.settle();

    EXPECT_EQ(paid, 2);
    EXPECT_EQ(app.serverData.general.coins, 0);
    EXPECT_EQ(app.serverData.general.diamonds, 139);
    EXPECT_EQ(app.serverData.general.pvpCount, attacks + 5);
}

TEST_F(Paying, AShortBalanceShowsItsNoticeAndSendsNothing) {
    // Each price lies just above its balance, such as 5001 against 5000 coins, so the notice must
    // come from a check made before sending.
    const std::pair<const char*, Action> cases[] = {
        {"overlay_coins", [this] { app.gameData.pay(scene(), 5001, onPaid); }},
        {"overlay_gems", [this] { app.gameData.pay(scene(), -140.5, onPaid); }},
        {"overlay_pvpCoins",
         [this] { app.gameData.payPvPCoins(scene(), app.serverData.general.pvpCoins + 1, onPaid); }},
    };
    for (const auto& [notice, pay] : cases) {
        pay();
        game.settle();
        EXPECT_TRUE(shows(notice)) << notice;
        game.tap("btn_ok");
    }
    EXPECT_EQ(paid, 0);
    EXPECT_THAT(game.network().requests(), IsEmpty());
}

TEST_F(Paying, ANetworkFailureIsRetriedButARefusalIsNot) {
    game.network().fail("users/");
    app.gameData.pay(scene(), 100, onPaid);
    game.settle();
    EXPECT_EQ(game.popupText(), app.language["network_timeout"]);
    // Confirming the timeout sends the same payment again, and its callback runs once.
    game.tap("okBtn");
    EXPECT_EQ(paid, 1);

    game.network().refuse("users/", "Err_unheard_of", "No");
    app.gameData.pay(scene(), 100, onPaid);
    game.settle();
    EXPECT_EQ(game.popupText(), "No");
    game.tap("okBtn");
    EXPECT_EQ(paid, 1);
    // Of three attempts only the retried one took its 100 coins.
    EXPECT_EQ(game.stored().general.coins, 4900);
}

TEST_F(Paying, ALateReplyReachesTheMirrorButNotTheScreenThatHasGone) {
    game.network().delay("users/", 500);
    app.gameData.pay(scene(), 100, onPaid);
    game.gotoScene("SceneCastle");
    // The server has acted, so the mirror must follow even though the scene that asked is gone.
    // The callback belonged to that scene and is dropped with it.
    game.wait(500);
    EXPECT_EQ(app.serverData.general.coins, 4900);
    EXPECT_EQ(paid, 0);
}

TEST(PayingOverHttp, ReachesTheServer) {
    Driver game({.scene = blankScene, .usesHttp = true});
    const int coins = game.stored().general.coins;
    game.app().gameData.add(*game.app().scenes.currentScene(), 25);
    game.settle();
    EXPECT_EQ(game.stored().general.coins, coins + 25);
    EXPECT_EQ(game.app().serverData.general.coins, coins + 25);
}

} // namespace
} // namespace torvane::dev
