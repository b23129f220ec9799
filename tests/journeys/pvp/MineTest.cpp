/*
 * Visits the mine with 600 coins waiting and three raids left, and follows both ways of using it:
 * emptying the cart and raiding another player. The fixture enters the scene and waits until the
 * cart has come to rest, so each test starts with a cart that can be collected. The tests then let
 * requests fail or be refused, and check that the screen changes only after the server has agreed.
 */
#include "journeys/Journey.h"

namespace torvane::dev {

namespace {

using testing::AllOf;
using testing::EndsWith;

class Mine : public testing::Test {
protected:
    // The driver starts on the blank scene, so that this entry and the cart's first animation can
    // be watched. The collect button is hidden while that animation plays, so a test that tapped
    // it without the wait would miss it.
    Mine() {
        game.gotoScene("SceneMine_prepare");
        EXPECT_EQ(cart(), "ok");
        EXPECT_FALSE(game.isShown("btn_collect"));
        game.wait(1500);
    }

    std::string_view cart() const { return game.node<ui::SkeletonObject>("mine").currentAnimation(0); }

    Driver game{{.prepare =
                     [](server::Player& player) {
                         player.general.level = 5;
                         player.general.isVip = 0;
                         player.general.mineralCount = 3;
                         player.general.mineralsCoins = 600;
                         player.general.mineralsDiamond = 0;
                     },
                 .scene = blankScene}};
};

TEST_F(Mine, ItEmptiesOnlyWhenTheCollectionSucceeds) {
    EXPECT_THAT(game.text("gather"), HasSubstr("600"));
    EXPECT_THAT(game.text("buttom.label1"), EndsWith("/60"));
    const int coins = game.stored().general.coins;
    game.network().fail("users/");
    game.tap("btn_collect");
    // The failed request leaves the cart and its 600 coins as they were.
    EXPECT_EQ(cart(), "ok_loop");
    EXPECT_EQ(game.text("store.label1"), "600");

    // Closing the message sends the collection again, and this time it goes through.
    game.tap("popup.okBtn");
    EXPECT_THAT(game.network().last("users/").body,
                AllOf(HasSubstr(R"("resetMineral":true)"), HasSubstr(R"("coins":600)"), HasSubstr(R"("diamonds":0)")));
    game.wait(1200);
    EXPECT_EQ(cart(), "empty_loop");
    EXPECT_EQ(game.text("store.label1"), "0");
    // A tap on the empty cart must not collect again: the coins below rise by 600 only once.
    game.tap("btn_collect");
    EXPECT_EQ(cart(), "empty_loop");
    EXPECT_EQ(game.app().serverData.general.coins, coins + 600);
}

TEST_F(Mine, TheCartFillsWithWhatWasMinedSinceTheLastVisit) {
    game.tap("btn_collect");
    game.gotoScene(blankScene);
    game.skip(2 * 3'600'000);
    game.gotoScene("SceneMine_prepare");
    game.wait(1500);
    // The cart was emptied before leaving, and two hours at 600 an hour make 1200.
    EXPECT_EQ(game.text("store.label1"), "1,200");
    EXPECT_EQ(cart(), "ok_loop");
}

TEST_F(Mine, ARaidStartsOnlyWhenItsCountIsAccepted) {
    EXPECT_THAT(game.text("attackNum"), EndsWith(" : 3/3"));
    game.tap("btn_attack");
    EXPECT_THAT(game.network().last("pvp/").url, EndsWith("type=2&preids="));
    game.network().answer("pvp/", R"([{"accountgeneral": {"playerId": 8}, "huntCoins": 1234.2},
                                      {"accountgeneral": {"playerId": 5}}])");
    game.tap("btn_other");
    // Loot is shown as whole coins, rounded up: 1234.2 becomes 1,235.
    EXPECT_EQ(game.text("card[0].label4"), "1,235");
    game.tap("btn_other");
    // The next search names the players already shown, 8 and 5. The comma between them may be
    // percent-encoded.
    EXPECT_THAT(game.network().last("pvp/").url, testing::ContainsRegex("preids=8(,|%2C)5$"));

    // The raid is counted before it starts, so a refused count keeps the player in the mine. The
    // same card can be tapped again once the message is closed.
    game.network().refuse("/count", "Err_unheard_of");
    game.tap("card[1].btn_attack");
    EXPECT_EQ(game.scene(), "SceneMine_prepare");
    game.tap("popup.okBtn");
    game.wait(500);

    game.tap("card[1].btn_attack");
    game.waitFor("SceneGame_PVP_Mine");
    game.waitUntil([&] { return game.isShown("btn_btn2"); }, 90'000);
    EXPECT_THAT(game.network().last("/update").body, HasSubstr(R"("pvpType":4)"));
    game.wait(1000);
    game.tap("btn_btn2");
    game.waitFor("SceneMine_prepare");
    game.wait(1500);
    // Two taps but one accepted count, so 3 falls to 2.
    EXPECT_THAT(game.text("attackNum"), EndsWith(" : 2/3"));
}

TEST_F(Mine, WithoutRaidsLeftNoOpponentsAreAskedFor) {
    game.edit([](server::Player& player) { player.general.mineralCount = 0; });
    game.tap("btn_attack");
    EXPECT_THAT(game.texts(), Contains(game.app().language["notEnoughMine"]));
    EXPECT_THAT(game.network().requests("pvp/"), IsEmpty());
}

} // namespace

} // namespace torvane::dev
