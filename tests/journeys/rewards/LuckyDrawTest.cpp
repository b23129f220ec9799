/*
 * Journeys through the lucky draw, with coin draws on the left and diamond draws on the right.
 * Every test starts from the same purse of 100,000 coins and 1,000 diamonds, opens chests through
 * the fixture and checks three things against each other: the request sent, the prizes on the
 * stage and the balance or button texts afterwards. Free draws, lost replies and video offers each
 * change which request is sent and whether it is paid for.
 */
#include "dev/driver/NodeSearch.h"
#include "engine/Native.h"
#include "journeys/Journey.h"
#include "services/Services.h"

namespace torvane::dev {

namespace {

constexpr double chestMs = 2000;

void fillPurse(server::Player& player) {
    player.general.coins = 100'000;
    player.general.diamonds = 1000;
}

// The two references are bound to the game, so it has to stay declared before them. Prizes are
// looked up afresh on each call, as every draw builds new nodes.
class LuckyDraw : public testing::Test {
protected:
    void open(std::string_view button) {
        game.tap(button);
        game.wait(chestMs);
    }

    std::vector<Node*> prizes() const { return findNodes(app.engine.stage(), "prize"); }

    Driver game{{.account = SampleStage::Start, .prepare = fillPurse, .scene = "SceneLuckdraw"}};
    Network& network = game.network();
    App& app = game.app();
};

} // namespace

TEST_F(LuckyDraw, TheFreeCoinDrawReturnsEveryFiveMinutesWhileAnyAreLeft) {
    EXPECT_EQ(game.text("left.btn_right"), "90,000");
    for (int left = 5; left > 0; --left) {
        ASSERT_EQ(game.text("left.btn_left"), "Free");
        EXPECT_EQ(game.text("left.label1"), app.language.format("luckdraw_limitedFree", left));
        open("left.btn_left");
        EXPECT_THAT(network.last("awardshop").url, HasSubstr("type=1&free=true"));
        EXPECT_THAT(prizes(), SizeIs(1));
        game.tap("btn_ok");
        EXPECT_EQ(game.text("left.btn_left"), "10,000");
        // After a draw the countdown reads 04:5x. After the fifth nothing is left to wait for, and
        // the empty text matches whatever the label holds.
        EXPECT_THAT(game.text("left.describe.label"), HasSubstr(left > 1 ? "04:5" : ""));
        // Five minutes pass at once, then a little over a second of running time lets the screen
        // notice.
        game.skip(300'000);
        game.wait(1100);
    }
    EXPECT_EQ(game.text("left.btn_left"), "10,000");
    EXPECT_EQ(game.text("left.label1"), app.language.format("luckdraw_limitedFree", 0));
}

TEST_F(LuckyDraw, TheFirstDiamondDrawGivesTheTutorialsSword) {
    EXPECT_TRUE(app.help.findBtn("diamond"));
    open("right.btn_left");
    EXPECT_TRUE(app.help.findBtn("LuckdrawOK"));
    EXPECT_EQ(app.serverData.equipment.piece(1, 1, 2)->inBag, 1);
    // The opened chest's lid rises just under a lone prize, so the piece's name stands above its picture.
    ASSERT_THAT(prizes(), SizeIs(1));
    const auto& name = dynamic_cast<Group&>(*prizes().front()).get<Text>("label");
    EXPECT_EQ(name.text(), "Sturdy Sword");
    EXPECT_LT(name.y, 0);
    // The first draw is free, so all 1,000 diamonds remain; the next costs 100 or a wait of about
    // a day.
    EXPECT_EQ(app.serverData.general.diamonds, 1000);
    EXPECT_EQ(game.text("right.btn_left"), "100");
    EXPECT_THAT(game.text("right.describe.label"), HasSubstr("23:59:5"));
}

TEST_F(LuckyDraw, TenDrawsArePaidAndGrantedOnceThoughTheAnswerIsLost) {
    network.drop("type=4&free=false");
    game.tap("right.btn_right");
    game.wait(14'000);
    open("popup.okBtn");
    const auto sent = network.requests("type=4");
    ASSERT_THAT(sent, SizeIs(2));
    // The retry repeats the very same address, which lets the server recognise it: 900 of 1,000
    // diamonds go once, and ten draws are counted, not twenty.
    EXPECT_EQ(sent[0].url, sent[1].url);
    EXPECT_EQ(game.stored().general.diamonds, 100);
    EXPECT_EQ(game.stored().timesToday(server::Deed::Draw), 10);
    ASSERT_THAT(prizes(), SizeIs(10));
    // The sixth prize stands straight below the first, so ten prizes form two rows of five.
    EXPECT_EQ(prizes()[5]->position() - prizes()[0]->position(), (Vec2{0, 161}));
    for (Node* prize : prizes()) {
        EXPECT_GT(dynamic_cast<Group&>(*prize).get("label").y, 0);
    }
    EXPECT_FALSE(game.isShown("btn_video"));
    // Ten paid draws leave the free single draw untouched.
    EXPECT_EQ(game.text("right.btn_left"), "Free");

    // Only 100 diamonds are left for a draw that costs 900, so the shortage overlay opens instead
    // of a chest.
    game.tap("btn_again");
    EXPECT_EQ(game.overlay(), "SceneOverlay_all");
    app.scenes.hideOverlay();
    EXPECT_EQ(game.overlay(), "");
}

TEST_F(LuckyDraw, AVideoEarnsOneMoreDrawAndNoFurtherVideo) {
    int earned = 0;
    // The hook reads the counter by reference, so one hook serves first as a video that earned
    // nothing and later as one that did.
    app.services.standIns.hooks.offerVideo = [&](const OfferListener& listener) { listener(earned, "coins"); };
    open("left.btn_left");
    game.tap("btn_video");
    ASSERT_TRUE(app.engine.native().alert());
    game.tap("alert.button0");

    earned = 1;
    // The log is emptied so that the missing payment request below speaks for the video draw
    // alone.
    network.clearLog();
    open("btn_video");
    EXPECT_THAT(network.last("awardshop").url, HasSubstr("type=1&free=false"));
    EXPECT_THAT(network.requests("users/"), IsEmpty());
    EXPECT_FALSE(game.isShown("btn_video"));

    open("btn_again");
    // Drawing again is paid with 10,000 coins, and a paid draw brings the video offer back.
    EXPECT_THAT(network.last("users/").body, HasSubstr("-10000"));
    EXPECT_TRUE(game.isShown("btn_video"));
}

} // namespace torvane::dev
