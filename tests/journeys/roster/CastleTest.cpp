/*
 * Journeys through the castle's upgrades. Each upgrade sends its price and the whole list of
 * levels in one request, and the screen changes only once that has succeeded. The tests check the
 * price, the limits that stop an upgrade before anything is sent, and the retry after a failure.
 */
#include "journeys/roster/RosterJourney.h"

namespace torvane::dev {

namespace {

// The list counts from zero and the screen from one, so entry 3 is skill4.
DriverOptions withMagicCapAt(int level, int coins) {
    return beginner("SceneCastle", [=](server::Player& player) {
        player.general.castleBaseList[3].level = level;
        player.general.coins = coins;
    });
}

// Reads the value that the catalogue derives from the levels, to show that an upgrade has an
// effect beyond its number.
int magicCap(const Driver& game) {
    const catalog::CastleLevels levels(game.app().serverData.general.castleBaseList);
    return game.app().catalog.baseList.getBaseInfo("base", levels)->magic;
}

} // namespace

TEST(Castle, AnUpgradeIsPaidKeptAndFeltInBattle) {
    Driver game(withMagicCapAt(4, 600));
    const int before = magicCap(game);
    game.tap("skill4.btn_up");

    const auto body = lastBody<protocol::GeneralChange>(game, "users/");
    EXPECT_EQ(body.coins, -600);
    EXPECT_THAT(body.castleBaseList.value(), SizeIs(13));
    EXPECT_EQ(game.text("skill4.price"), "900");
    EXPECT_EQ(afterRestart(game).general.coins, 0);
    EXPECT_GT(magicCap(game), before);
}

TEST(Castle, NothingIsSentWithoutTheCoinsOrTheLevel) {
    // One coin short of the 600 that the next level costs.
    Driver game(withMagicCapAt(4, 599));
    game.edit([](server::Player& player) {
        player.general.castleBaseList[0].level = 50;
        player.general.castleBaseList[2].level = 10;
    });
    // The scene is left and entered again so that it is built from the edited levels.
    game.gotoScene(blankScene);
    game.gotoScene("SceneCastle");
    game.network().clearLog();

    // Three different stops follow: skill1 is at its end and stays silent, skill3 gets a message
    // about its level, and skill4 lacks the coins and opens the shortage overlay.
    game.tap("skill1.btn_up");
    EXPECT_EQ(game.text("skill1.price"), "-- --");
    EXPECT_EQ(game.popupText(), "");
    game.tap("skill3.btn_up");
    EXPECT_EQ(game.popupText(), textOf(game, "upgrade_msg"));
    game.tap("popup.okBtn");
    game.wait(500);
    game.tap("skill4.btn_up");
    EXPECT_EQ(game.overlay(), "SceneOverlay_all");
    EXPECT_THAT(game.network().requests(), IsEmpty());
}

TEST(Castle, AFailedUpgradeChangesNothingUntilItsRetry) {
    Driver game(beginner("SceneCastle"));
    game.network().fail("users/");
    game.tap("skill13.btn_up");
    EXPECT_EQ(game.text("skill13.level"), "Lv.1");
    EXPECT_TRUE(game.isShown("skill13.tips"));

    game.tap("popup.okBtn");
    EXPECT_EQ(game.text("skill13.level"), "Lv.2");
    EXPECT_FALSE(game.isShown("skill13.tips"));
    EXPECT_EQ(game.stored().general.coins, purse - 100);
}

} // namespace torvane::dev
