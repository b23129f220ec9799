/*
 * Opens reward boxes over a blank scene and closes them by touch or by a scene change, checking
 * what is shown, what is sent and what is stored. A box may lead to a next one, hold back a
 * general record, or have to be confirmed by the server before it goes. The cases make sure that
 * no way of leaving loses a record or claims a gift twice.
 */
#include "base/Pixels.h"
#include "engine/Atlas.h"
#include "engine/Resources.h"
#include "journeys/Journey.h"
#include "shell/params/RewardBag.h"

namespace torvane::dev {
namespace {

class RewardBox : public testing::Test {
protected:
    static constexpr int heldCoins = 987654;

    /// Two boxes, the second of which holds a general record back.
    void showChain() {
        RewardBag last{
            .coin = 2, .vipNum = 2, .general = app.serverData.general, .finishFunction = [this] { ++finishes; }};
        // The record is changed after it was copied into the bag, so the app keeps its own coins
        // until a box stores this one. That is what isRecordStored relies on.
        last.general->coins = heldCoins;
        game.showOverlay("box_rewards",
                         RewardBag{.coin = 1, .vipNum = 1, .nextBag = std::make_shared<RewardBag>(last)});
    }

    void touchScreen() { game.tapAt({300, 560}); }
    void changeScene() { game.gotoScene("SceneOverlay_all"); }
    bool isRecordStored() const { return app.serverData.general.coins == heldCoins; }

    Driver game{{.scene = blankScene}};
    App& app = game.app();
    int finishes = 0;
};

TEST_F(RewardBox, RewardsStandInOneRowInTheirOrder) {
    game.showOverlay("box_rewards",
                     RewardBag{.coin = 0, .actions = 25000, .pvpcoin = 0, .soul = "from_a_newer_server"});
    EXPECT_EQ(game.text("rewards.coins"), "x 0");
    EXPECT_EQ(game.text("rewards.actions"), "x 25,000");
    EXPECT_EQ(game.node("rewards.coins").x, 15 - 157);
    // Four rewards are given and three stand in the row. An amount of zero is not the same as
    // none, as "x 0" for the coins shows.
    EXPECT_EQ(game.node<Group>("rewards").numChildren(), 3);
}

TEST_F(RewardBox, NoScreenShowsThroughTheMiddleOfItsFrame) {
    game.showOverlay("box_rewards", RewardBag{.coin = 1});
    auto& frame = game.node<Group>("grp.kuang");
    // Half the number of children picks the middle piece, such as index 4 of nine.
    const Texture& picture = *dynamic_cast<const Image&>(frame.childAt(frame.numChildren() / 2)).frame().texture;
    const PackedPixels pixels(app.engine.resources().path(picture.path + std::string(packedPixelsExtension)));
    std::vector<uint32_t> argb(static_cast<size_t>(pixels.width()) * pixels.height());
    // The picture is packed in bands that fill one shared buffer, so all of them are unpacked
    // before the centre is read.
    for (int band = 0; band < pixels.bands(); ++band) {
        pixels.unpack(band, argb);
    }
    // Rows follow one another, so a picture 10 wide and 8 high has its centre at 4 * 10 + 5 = 45.
    // The top eight bits are the alpha, and 0xff means opaque.
    const uint32_t centre = argb[static_cast<size_t>(pixels.height() / 2 * pixels.width() + pixels.width() / 2)];
    EXPECT_EQ(centre >> 24, 0xffU);
}

TEST_F(RewardBox, TheLastBoxOfAChainStoresTheRecord) {
    showChain();
    touchScreen();
    game.waitFor("box_rewards");
    EXPECT_EQ(game.text("rewards.coins"), "x 2");
    // The first box knows of the record only through its nextBag and must not store it early.
    EXPECT_FALSE(isRecordStored());
    touchScreen();
    EXPECT_TRUE(isRecordStored());
    EXPECT_EQ(finishes, 1);
}

TEST_F(RewardBox, ASceneChangeOverABoxStillStoresTheRecord) {
    showChain();
    changeScene();
    // The box on the screen is the first of the chain, so the record is fetched from the bag
    // behind it.
    EXPECT_TRUE(isRecordStored());
}

TEST_F(RewardBox, ASceneChangeBetweenTwoBoxesEndsTheChainAndStoresTheRecord) {
    showChain();
    touchScreen();
    // This falls after the first box was touched and before the second is waited for. The second
    // must then stay away, and the finish function is not called, yet the record is kept.
    changeScene();
    game.wait(400);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_TRUE(isRecordStored());
    EXPECT_EQ(finishes, 0);
}

TEST_F(RewardBox, ARedeemedCodeIsClaimedOnceAndTheBoxWaitsForTheReply) {
    const int diamonds = app.serverData.general.diamonds;
    game.showOverlay("box_rewards", RewardBag{.diamond = 60, .tabjob = true});
    game.network().delay("/redeem", 1000);
    touchScreen();
    // The claim is on its way and its reply is held for 1000, so the box is still open here and
    // closes only within the longer wait below.
    EXPECT_EQ(game.overlay(), "box_rewards");
    game.wait(1500);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_EQ(game.network().last("/redeem").body, R"({"diamonds":60})");
    EXPECT_EQ(app.serverData.general.diamonds, diamonds + 60);
}

TEST_F(RewardBox, ATouchOnTheTopBarClaimsTheGiftLikeAnyOther) {
    const int diamonds = app.serverData.general.diamonds;
    game.showOverlay("box_rewards", RewardBag{.diamond = 60, .tabjob = true});
    // While the box is open, a touch on the bar counts as a touch on the box: it claims the gift
    // and does not lead to another scene. Afterwards the bar works again.
    game.tapAt(game.centreOf("bar.diamond"));
    EXPECT_EQ(game.scene(), blankScene);
    EXPECT_EQ(game.stored().general.diamonds, diamonds + 60);

    game.tap("bar.coin");
    EXPECT_TRUE(game.isShown("popup"));
}

TEST_F(RewardBox, EachChestIsConfirmedOnceAtItsOwnAddress) {
    const std::pair<decltype(RewardBag::save), std::string> chests[] = {
        {OpenedChest{}, "/map/"},
        {OpenedChest{.isElite = true}, "/elitemap/"},
        {protocol::ExpeditionReward{}, "/expeditionmap/"}};
    // The slashes keep the areas apart: "/elitemap/" does not contain "/map/", so each count sees
    // its own chest alone.
    for (const auto& [chest, area] : chests) {
        game.showOverlay("box_rewards", RewardBag{.coin = 5, .save = chest});
        game.network().delay("/saveopen", 1000);
        touchScreen();
        // The second touch comes while the first confirmation is still waiting for its reply, and
        // it must not send another.
        touchScreen();
        game.wait(1500);
        EXPECT_THAT(game.network().requests(area), SizeIs(1));
        EXPECT_EQ(game.overlay(), "");
        // A popup left open would cover the next chest's box.
        if (game.isShown("popup")) {
            game.tap("popup.okBtn");
        }
    }
}

TEST_F(RewardBox, ARefusalIsShownAndClosesTheBox) {
    game.showOverlay("box_rewards", RewardBag{.coin = 5, .save = OpenedChest{}});
    game.network().refuse("/saveopen", "Err_unheard_of", "The chest is stuck");
    touchScreen();
    EXPECT_EQ(game.popupText(), "The chest is stuck");
    // The box closes on a refusal too, so the player is not held by a chest that cannot be
    // confirmed.
    EXPECT_EQ(game.overlay(), "");
}

TEST_F(RewardBox, ANewHeroMustBeSeenBeforeTheBoxCanClose) {
    game.showOverlay("box_rewards", RewardBag{.hero = 4});
    // With a hero in the bag this touch presents the hero instead of closing the box. The next one
    // dismisses the hero, and only the third closes the box.
    touchScreen();
    EXPECT_EQ(game.node<Group>("newHero").get<Skeleton>("figure").shownAttachment("herocard"), "hero4");
    game.wait(1500);
    EXPECT_THAT(game.text("greeting"), HasSubstr(app.language["scene_heroSkill_heroName4"]));
    touchScreen();
    EXPECT_FALSE(game.isShown("newHero"));
    EXPECT_EQ(game.overlay(), "box_rewards");
    touchScreen();
    EXPECT_EQ(game.overlay(), "");
}

} // namespace
} // namespace torvane::dev
