/*
 * Plays the two challenge screens by taps and scene changes, with a player whose level is set to
 * ten before the scene opens. One test compares the layout and the level locks of both scenes. The
 * other fights with the last boss try, follows the spent try from the request to the label and the
 * refused tap, then looks at the tower count.
 */
#include "journeys/Journey.h"

namespace torvane::dev {

namespace {

DriverOptions atLevelTen(const char* scene) {
    return {.prepare = [](server::Player& player) { player.general.level = 10; }, .scene = scene};
}

TEST(Challenge, CardsOpenWithThePlayersLevel) {
    Driver game(atLevelTen("SceneChallenge"));
    const Vec2 board = game.centreOf("option.itembg");
    const Box titleBar = game.node("option.tiao_jgg").contentBounds();
    EXPECT_EQ(titleBar.centre().x, board.x);
    EXPECT_EQ(titleBar.centre().y, board.y - 150);
    EXPECT_TRUE(titleBar.contains(game.centreOf("option.titleText")));
    EXPECT_LT(titleBar.bottom, game.node("option.limit").contentBounds().top);
    EXPECT_FALSE(game.isShown("card1.lock"));
    EXPECT_EQ(game.text("card2.levelRequire"), "Opens at Lv. 15");
    game.tap("card6");
    EXPECT_EQ(game.overlay(), "");

    game.gotoScene("SceneBossChallenge");
    EXPECT_FALSE(game.isShown("card2.lock"));
    EXPECT_EQ(game.text("card3.levelRequire"), "Opens at Lv. 15");
}

TEST(Challenge, ABattleSpendsATryOfItsOwnModeAndTheLastOneClosesTheCards) {
    Driver game(atLevelTen("SceneBossChallenge"));
    game.edit([](server::Player& player) { player.general.bossCount = 1; });
    game.tap("card2");
    game.tap("btn_go");
    game.tap("btn_playBtn");
    // The request carries the change and not the remainder: 1 - 1 leaves the 0 that the label
    // shows on the next visit.
    EXPECT_THAT(game.network().last("users/").body, HasSubstr(R"("bossCount":-1)"));

    game.gotoScene("SceneBossChallenge");
    EXPECT_EQ(game.text("limitNum"), "0");
    game.tap("card1");
    EXPECT_EQ(game.popupText(), game.app().language["no_Count"]);
    EXPECT_EQ(game.overlay(), "");

    game.tap("popup.okBtn");
    game.wait(500);
    game.gotoScene("SceneChallenge");
    game.tap("card1");
    // The count changes between the tap and the hiding of the overlay, so the label has to be
    // refreshed without a new scene.
    game.edit([](server::Player& player) { player.general.towerCount = 1; });
    game.app().scenes.hideOverlay();
    game.wait(600);
    EXPECT_EQ(game.text("limitNum"), "1");
}

} // namespace

} // namespace torvane::dev
