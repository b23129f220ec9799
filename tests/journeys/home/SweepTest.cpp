/*
 * Covers the sweep, which repeats a beaten level without playing it, from the briefing of 1-4. The
 * fixture edits the player on the server, opens the briefing and empties the request log, so a
 * test sees only what its own taps send. From there the tests follow the checks of stars, action
 * points and tickets, the one upload for the whole sweep, and the payments that must not be taken
 * twice when a request is repeated.
 */
#include "journeys/Journey.h"
#include "shell/params/HomeParams.h"

namespace torvane::dev {

namespace {

// A point outside the sweep's panel. A touch here closes the panel, but not before the sweep is
// complete.
constexpr Vec2 besidePanel{60, 400};

/// A game that shows the briefing of 1-4.
class Sweep : public testing::Test {
protected:
    // The edit comes first so that the briefing is built from the changed player, and the log is
    // cleared last so that the requests for opening it are not counted.
    void brief(const std::function<void(server::Player&)>& change, bool isElite = false) {
        game.edit(change);
        game.gotoScene("SceneMap", MapParams{.chapter = 1, .level = 4, .isElite = isElite});
        game.network().clearLog();
    }

    Driver game{{.scene = blankScene}};
};

} // namespace

TEST_F(Sweep, NeedsThreeStarsAndActionPoints) {
    // Ten sweeps cost 60 action points, so 59 is one too few. The server is asked first, and the
    // popup appears instead of an upload.
    brief([](server::Player& player) { player.general.actions = 59; });
    game.tap("btn_sweep10");
    EXPECT_THAT(game.network().last("/check").url, HasSubstr("actions=60&removeAction=0"));
    EXPECT_TRUE(game.isShown("popup"));
    EXPECT_THAT(game.network().requests("gameover"), IsEmpty());

    // Sections count from zero, so index 3 is level 4. Only the client's copy changes, and the
    // refusal must come from it without any request.
    game.app().serverData.map[1].sections[3].star = 2;
    game.network().clearLog();
    // Called directly because the popup from the first half is still open, so the check does not
    // depend on a touch reaching the button.
    game.node<ui::Button>("btn_sweep1").onRelease();
    EXPECT_THAT(game.texts(), Contains(game.app().language["mustGetStars"]));
    EXPECT_THAT(game.network().requests(), IsEmpty());
}

TEST_F(Sweep, TenPayDiamondsForMissingTicketsAndCountOnceThoughTheReplyIsLost) {
    // Ten sweeps need ten tickets: 3 are there, and the 7 missing ones cost a diamond each, hence
    // the -7 below.
    brief([](server::Player& player) { player.general.sweepCount = 3; });
    const protocol::General before = game.stored().general;
    game.tap("btn_sweep10");
    game.network().drop("gameover");
    game.tap("okBtn");
    EXPECT_THAT(game.network().last("users/").body, HasSubstr(R"("diamonds":-7)"));
    // Too early: the panel is not complete, and this touch must neither close it nor lose the
    // result.
    game.tapAt(besidePanel);
    EXPECT_FALSE(game.isShown("complete"));

    game.waitUntil([&] { return !game.popupText().empty() && game.isShown("complete"); }, 60'000);
    game.tap("popup.okBtn");
    const auto uploads = game.network().requests("gameover");
    ASSERT_THAT(uploads, SizeIs(2));
    EXPECT_EQ(uploads[0].body, uploads[1].body);
    const auto sent = protocol::fromText<protocol::GameResult>(uploads[0].body);
    EXPECT_EQ(sent.actions, -60);
    EXPECT_EQ(game.stored().general.coins, before.coins + 5600);
    // The upload carries the change in tickets, not the new total, so it is added to the 3 from
    // the start.
    EXPECT_EQ(game.stored().general.sweepCount, 3 + *sent.sweepCount);
    EXPECT_EQ(game.text("sweepInfo"), fmt::format("Tickets: {}", game.stored().general.sweepCount));

    // The client adds the gems on its own, so its list is compared with the server's: a gain
    // counted twice on either side would show here.
    const server::Player stored = game.stored();
    for (const protocol::SoldierProgress& soldier : game.app().serverData.soldiers.soldierList) {
        EXPECT_EQ(stored.soldiers.find(soldier.type)->soulGem, soldier.soulGem);
    }
}

TEST_F(Sweep, SendsTheLevelInTheFormThatOpenedTheBriefing) {
    brief([](server::Player& player) { player.general.sweepCount = 5; });
    game.tap("btn_sweep1");
    // Opened from the scene's parameters, the briefing sends the level as a number; opened by a
    // tap on the map, as text. The comma in the pattern ends the value, so 4 cannot match 40.
    EXPECT_THAT(game.network().last("gameover").body, HasSubstr(R"("mapLevel":4,)"));
    game.wait(1000);
    game.tapAt(besidePanel);
    game.tap("btn_close");

    game.gotoScene("SceneMap", MapParams{.chapter = 1});
    game.wait(1000);
    game.tap("point4.game_off");
    game.waitFor("SceneMapOverlay");
    game.tap("btn_sweep1");
    EXPECT_THAT(game.network().last("gameover").body, HasSubstr(R"("mapLevel":"4",)"));
    EXPECT_EQ(game.popupText(), "");
}

TEST_F(Sweep, ThePanelOutlivesTheBriefingThatALevelUpReplaces) {
    brief([this](server::Player& player) {
        // One point short of the next level, so any experience from the sweep raises it.
        player.general.experience = game.app().catalog.rewards.experienceGoal(player.general.level) - 1;
    });
    game.tap("btn_sweep10");
    EXPECT_EQ(game.overlay(), "ScenePlayerUp");
    // The mark is cleared once the level-up is shown, or it would come up again later.
    EXPECT_FALSE(game.app().serverData.general.upgrade);
    // Time for the ten rows to appear. The first touch afterwards leaves the panel standing, and
    // the second closes it and uncovers the level-up.
    game.wait(7500);
    game.tapAt(besidePanel);
    EXPECT_EQ(game.text("row[9].bg1"), "Sweep 10");
    game.wait(600);
    game.tapAt(besidePanel);
    EXPECT_FALSE(game.isShown("sweepPanel"));
    EXPECT_EQ(game.overlay(), "ScenePlayerUp");
}

TEST_F(Sweep, ARetriedBuyBackOfEliteTriesIsPaidOnce) {
    brief([](server::Player& player) { player.eliteMap[0].sections[3].count = 0; }, true);
    const int diamonds = game.stored().general.diamonds;
    game.tap("btn_sweep1");
    // The first purchase fails and its popup offers a retry, so two requests are logged while the
    // 10 diamonds are taken once.
    game.network().fail("/purchase");
    game.tap("popup.okBtn");
    game.wait(300);
    game.tap("popup.okBtn");
    EXPECT_THAT(game.network().requests("/purchase"), SizeIs(2));
    EXPECT_EQ(game.stored().general.diamonds, diamonds - 10);
    EXPECT_EQ(game.text("canNums.label1"), "3");

    game.wait(300);
    game.tap("btn_sweep1");
    EXPECT_EQ(game.text("row.info.label1"), "950");
    EXPECT_EQ(game.text("canNums.label1"), "2");
}

} // namespace torvane::dev
