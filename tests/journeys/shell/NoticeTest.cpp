/*
 * Opens notices of several kinds over a blank scene, along with the unlock board and the
 * comparison board, and checks their texts, their buttons and the moment their callbacks run. Each
 * notice shares one success callback that counts into the fixture, so a test tells from the count
 * whether a tap acted.
 */
#include "journeys/Journey.h"
#include "shell/RosterBoards.h"

namespace torvane::dev {
namespace {

using ui::OVERLAYSTRING;

class Notice : public testing::Test {
protected:
    void show(OVERLAYSTRING kind) {
        game.showOverlay("SceneOverlay_all",
                         NoticeParams{.type = kind, .num = 1200, .success = [this] { ++successes; }});
    }

    Driver game{{.scene = blankScene}};
    App& app = game.app();
    int successes = 0;
};

TEST_F(Notice, OkClosesAndActsAMomentLaterEvenAcrossAClearOfTheTimers) {
    show(OVERLAYSTRING::REFRESH);
    EXPECT_THAT(game.text("grp.label"), HasSubstr("1,200"));
    EXPECT_NE(app.help.findBtn("btn_ok"), nullptr);
    game.tap("btn_ok");
    EXPECT_EQ(game.overlay(), "");
    // The notice has gone but its action is still pending. It must not wait in app.ui.special, or
    // the clear below would lose it.
    EXPECT_EQ(successes, 0);
    app.ui.special.clear();
    game.wait(300);
    EXPECT_EQ(successes, 1);
}

TEST_F(Notice, NeitherTheBackdropNorCloseNorCancelActs) {
    show(OVERLAYSTRING::COLUMN);
    game.tapAt({200, 500});
    game.tap("btn_close");
    show(OVERLAYSTRING::PROMPT);
    game.tap("btn_cancel");
    // The wait is far longer than the delay of a confirmed notice, so an action that was merely
    // late would show up in the count.
    game.wait(1000);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_EQ(successes, 0);
}

TEST_F(Notice, TheKindChoosesTheButtons) {
    show(OVERLAYSTRING::PVPCOINS);
    EXPECT_FALSE(game.isShown("btn_close"));
    game.tap("btn_ok");
    show(OVERLAYSTRING::NOFOOD);
    EXPECT_EQ(game.text("btn_ok"), app.language["upgrade"]);
}

TEST_F(Notice, TheUnlockBoardActsOnceItHasGone) {
    std::vector<std::string> unlocked;
    const auto unlock = [&](const std::string& name) {
        // The callback may open something of its own, so the board has to be gone by the time it
        // runs.
        EXPECT_FALSE(game.isShown("popup"));
        unlocked.push_back(name);
    };
    showShortUnlockSoldierBoard(app, "soldier3", unlock);
    EXPECT_EQ(game.text("n2"), "-- --");
    // The first board is still open, so the second is refused with a null pointer and its callback
    // is dropped. Closing the first unlocks nothing either, which leaves soldier9 as the one name
    // at the end.
    EXPECT_EQ(showShortUnlockSoldierBoard(app, "soldier4", unlock), nullptr);
    game.tap("btn_close");
    game.wait(100);

    showShortUnlockSoldierBoard(app, "soldier9", unlock);
    EXPECT_EQ(game.text("btn.price"), "200,000");
    game.tap("btn_unlockBtn");
    game.wait(100);
    EXPECT_THAT(unlocked, ElementsAre("soldier9"));
}

TEST_F(Notice, TheComparisonCanBeClosedUnderItsFanfare) {
    const auto pieceAt = [this](int star) {
        // The result is dereferenced unchecked, so the catalog must hold this item at both stars
        // asked for.
        return *app.catalog.itemList.getItemInfo(app.serverData, {1, 1, 3}, star);
    };
    app.setLanguage(ui::traditionalChinese);
    showAdvanced(app, pieceAt(1), pieceAt(2));
    EXPECT_EQ(game.text("s2.label1"), fmt::format("+{}", pieceAt(2).atk));
    EXPECT_EQ(game.node<Skeleton>("promotion").currentAnimation(0), "uifx_Promote_2");
    game.wait(600);
    game.tap("okBtn");
    game.wait(100);
    EXPECT_FALSE(game.isShown("popup"));
}

} // namespace
} // namespace torvane::dev
