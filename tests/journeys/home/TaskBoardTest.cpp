/*
 * Reads the task board row by row and claims rewards from it. Rows are found through the claim
 * buttons registered for the tutorial, since their position can change as tasks move on. Each
 * claim is checked on the way out, in the body sent to the server, and again in the row, the
 * player's data or the level-up that follows.
 */
#include "journeys/Journey.h"
#include "services/Services.h"

namespace torvane::dev {

namespace {

/// The path of a node in the row of a task, found by the claim button that the tutorial knows under the task's id.
std::string in(Driver& game, std::string_view taskId, std::string_view path) {
    // The button's parent is the row. Its index is its distance from the first sibling named
    // "row", so children before the rows do not count: a row at child 3, with the first row at
    // child 1, becomes row[2]. The task must have a registered button, and the rows must stand
    // together.
    const Group* row = game.app().help.findBtn(taskId)->node->parent();
    const auto siblings = row->parent()->children();
    const auto index = std::ranges::find(siblings, row) - std::ranges::find(siblings, "row", &Node::name);
    return fmt::format("row[{}].{}", index, path);
}

// Reads the latest request only, so it has to be called before another claim is made.
protocol::TaskClaim lastClaim(Driver& game) {
    return protocol::fromText<protocol::TaskClaim>(game.network().last("task/").body);
}

} // namespace

TEST(TaskBoard, DailyRowsFollowTheirProgressAndAClaimLeavesTheStamp) {
    Driver game({.prepare =
                     [](server::Player& player) {
                         player.general.level = 7;
                         // Three draws out of five make the "3/5" that is read below.
                         player.today.deeds[static_cast<size_t>(server::Deed::Draw)] = 3;
                     },
                 .scene = blankScene});
    game.gotoScene("SceneMission");
    EXPECT_FALSE(game.isShown("top.back"));
    EXPECT_EQ(game.text(in(game, "1_4", "finish")), "3/5");
    EXPECT_TRUE(game.isShown(in(game, "1_4", "btn_qianwang")));
    EXPECT_FALSE(game.isShown(in(game, "1_17", "btn_qianwang")));
    EXPECT_EQ(game.text(in(game, "1_21", "finish")), "0/1");
    // The meal's window is closed at this hour, so its button shows a waiting text in place of an
    // offer.
    EXPECT_EQ(game.text(in(game, "1_18", "btn_qianwang")), game.app().language["qidai"]);

    // The player is at level 7 and the place asks for 8, so the button answers with a toast and
    // stays on the board.
    game.tap(in(game, "1_2", "btn_qianwang"));
    EXPECT_THAT(game.text("toast"), HasSubstr("8"));
    EXPECT_EQ(game.scene(), "SceneMission");

    // Taken from the server before the claim; the client's own purse must then have grown by the
    // amount that the claim states.
    const auto coins = game.stored().general.coins;
    game.tap(in(game, "1_11", "btn_lingqu"));
    EXPECT_EQ(lastClaim(game).diamonds, 0);
    EXPECT_EQ(game.app().serverData.general.coins, coins + lastClaim(game).coin);
    EXPECT_TRUE(game.isShown(in(game, "1_11", "yilingqu")));
    EXPECT_FALSE(game.isShown(in(game, "1_11", "btn_lingqu")));
}

TEST(TaskBoard, AMealIsClaimedInsideItsWindow) {
    // The clock starts at noon, within the hours of the meal, so the row offers its 60 action
    // points.
    Driver game({.scene = "SceneMission", .start = {.year = 2025, .month = 3, .day = 12, .hour = 12}});
    const int actions = game.stored().general.actions;
    EXPECT_EQ(game.text(in(game, "1_18", "lingqu")), "Claim  60");
    game.tap(in(game, "1_18", "btn_lingqu"));
    EXPECT_EQ(game.stored().general.actions, actions + 60);
    EXPECT_THAT(game.app().services.calls.entries(), Not(Contains(HasSubstr("trackReward"))));
}

TEST(TaskBoard, AMainTaskMovesOnInPlaceAndEndsWithNothingToPay) {
    Driver game({.account = SampleStage::Late,
                 .prepare =
                     [](server::Player& player) {
                         // Task 2_12 stands past its last step and has nothing left to pay, while
                         // 2_1 still has steps to claim.
                         player.ladderSteps = {{"2_1", 2}, {"2_12", 8}};
                     },
                 .scene = "SceneMission"});
    // Clears what opening the board has sent, so the empty list shows that changing the tab asks
    // nothing of the server.
    game.network().clearLog();
    game.tap("btn_main2");
    EXPECT_THAT(game.network().requests("task/"), IsEmpty());
    EXPECT_EQ(game.text(in(game, "2_12", "reward")), "0");
    EXPECT_TRUE(game.isShown(in(game, "2_12", "yilingqu")));
    EXPECT_EQ(game.text(in(game, "2_1", "reward")), "14,000");

    // The row is looked up anew for each check, because the claim replaces its contents with the
    // next step: 14,000 and 60 become 16,000 and 80.
    game.tap(in(game, "2_1", "btn_lingqu"));
    EXPECT_EQ(lastClaim(game).coin, 14000);
    EXPECT_EQ(lastClaim(game).diamonds, 60);
    EXPECT_EQ(lastClaim(game).exp, 0);
    EXPECT_EQ(game.text(in(game, "2_1", "reward")), "16,000");
    EXPECT_EQ(game.text(in(game, "2_1", "reward1")), "80");
    EXPECT_THAT(game.texts(), Contains(std::to_string(game.app().serverData.tipsdata.mainCount)));

    game.tap(in(game, "2_1", "btn_lingqu"));
    EXPECT_EQ(lastClaim(game).coin, 16000);
    // The first claim states an experience of 0 and this one leaves the field out. The optional
    // value keeps the two apart, and so must the body.
    EXPECT_EQ(lastClaim(game).exp, std::nullopt);
}

TEST(TaskBoard, AClaimThatRaisesTheLevelShowsItOnce) {
    Driver game({.scene = "SceneMission"});
    const int goal = game.app().catalog.rewards.experienceGoal(game.stored().general.level);
    // One point below the goal, so the small reward of the claim is enough to raise the level.
    game.edit([goal](server::Player& player) { player.general.experience = goal - 1; });
    game.tap(in(game, "1_11", "btn_lingqu"));
    EXPECT_EQ(game.overlay(), "ScenePlayerUp");
    EXPECT_FALSE(game.app().serverData.general.upgrade);
}

} // namespace torvane::dev
