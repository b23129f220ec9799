/*
 * Journeys through the two daily rewards, the seven-day bonus and the monthly calendar. Each test
 * prepares a player who has taken a given number of days, opens the screen, claims by tapping and
 * then compares the server's stored player with what the screen shows. Days pass by skipping the
 * driver's clock, and lost or refused requests check that a claim can be repeated without being
 * granted twice.
 */
#include "journeys/Journey.h"
#include "services/Services.h"

namespace torvane::dev {

namespace {

constexpr int64_t dayMs = 86'400'000;

// Both rewards get the same count and neither is signed for today, so the next day is open to
// claim: unclaimed(6) makes day 7 the current one.
auto unclaimed(int daysTaken) {
    return [daysTaken](server::Player& player) {
        player.general.signDay = player.general.sevenDay = daysTaken;
        player.general.signedToday = player.general.sevenSigned = 0;
    };
}

// Skipping the clock alone leaves the app with yesterday's account, so the general data is
// requested again and the reply awaited before a test goes on.
void passNight(Driver& game) {
    game.skip(dayMs);
    game.app().api.users.getAccountGeneral().send();
    game.settle();
}

} // namespace

TEST(SevenDays, EachDayIsClaimedOnceAndTheSecondBringsAHero) {
    Driver game({.account = SampleStage::Start, .prepare = unclaimed(0), .scene = blankScene});
    const int coins = game.stored().general.coins;
    game.showOverlay("SceneSevenDayOverlay");
    EXPECT_EQ(game.text("day1.icon1") + game.text("day1.icon2") + game.text("day1.icon3"), "x 3,000x 20x 10");
    EXPECT_TRUE(game.app().help.findBtn("btn_lingqu"));
    game.tap("day1.btn_lingqu");
    EXPECT_TRUE(game.isShown("day1.yilingqu_zh"));
    EXPECT_FALSE(game.isShown("btn_lingqu"));
    game.tap("btn_close");

    passNight(game);
    game.showOverlay("SceneSevenDayOverlay");
    // The server handles this claim but its reply is lost. The wait lasts until the app gives up
    // and offers a retry, which must find the hero already granted.
    game.network().drop("sevensign");
    game.tap("day2.btn_lingqu");
    game.wait(14'000);
    game.tap("popup.okBtn");
    EXPECT_TRUE(game.isShown("newHero"));
    EXPECT_GT(game.app().serverData.hero(2)->level, 0);
    // The sum covers the coins of both days, so a second day granted twice would show up here as
    // more than 8,000.
    EXPECT_EQ(game.stored().general.coins, coins + 8000);
}

TEST(SevenDays, AHeroInTheTeamAlreadyIsGreetedAsOneWhoJoins) {
    Driver game({.prepare =
                     [](server::Player& player) {
                         // The hero has level 3 before the bonus brings him, yet the greeting must
                         // be the one for a newcomer.
                         unclaimed(1)(player);
                         player.hero(2)->level = 3;
                     },
                 .scene = blankScene});
    game.showOverlay("SceneSevenDayOverlay");
    game.tap("day2.btn_lingqu");
    game.wait(1500);
    EXPECT_EQ(game.text("newHero.greeting"),
              game.app().language.format("getNewHero", game.app().language["scene_heroSkill_heroName2"]));
}

TEST(SevenDays, TheLastDayIsInViewAndEndsTheBonusForGood) {
    Driver game({.prepare = unclaimed(6), .scene = blankScene});
    game.app().re.channelCode = "30";
    game.showOverlay("SceneSevenDayOverlay");
    EXPECT_EQ(game.text("day7.icon1"), "x 125,000");
    // Day 7 lies at the end of the list, so this holds only if the list opens scrolled to the
    // current day.
    EXPECT_TRUE(game.node("list").contentBounds().contains(game.centreOf("day7.btn_lingqu")));
    game.tap("day7.btn_lingqu");
    passNight(game);
    EXPECT_EQ(game.stored().general.sevenDay, 7);
    // On other days a new night clears the signed mark. After the seventh it stays at 1, so no
    // further claim opens.
    EXPECT_EQ(game.stored().general.sevenSigned, 1);
}

TEST(Calendar, OnlyTheGlowingDayIsClaimedAndTheMonthIsFetchedOnce) {
    Driver game({.prepare = unclaimed(0), .scene = blankScene});
    const int coins = game.stored().general.coins;
    game.gotoScene("SceneDayReward");
    EXPECT_TRUE(game.isShown("day1.btnfx"));
    // A day that is not due only explains itself in a bubble; the tap in the corner closes it
    // again.
    game.tap("day2.face");
    EXPECT_TRUE(game.isShown("bubble"));
    game.tapAt({5, 5});

    // After the refusal, day 1 must still be open, so the same tap claims it the second time.
    game.network().refuse("/sign?", "Err_99");
    game.tap("day1.face");
    game.tap("popup.okBtn");
    game.tap("day1.face");
    EXPECT_EQ(game.text("info.label2"), "Coins");
    game.tap("btn_ok");
    EXPECT_EQ(game.stored().general.coins, coins + 5000);

    game.tap("btn_close");
    game.gotoScene("SceneDayReward");
    EXPECT_TRUE(game.isShown("day1.isGet"));
    EXPECT_FALSE(game.isShown("days.btnfx"));
    // The scene was opened twice, so the second visit must have used the month already held.
    EXPECT_THAT(game.network().requests("signdata"), SizeIs(1));
}

TEST(Calendar, AnEquipmentDayIsMarkedAndNamedByItsPiece) {
    Driver game({.prepare = unclaimed(2), .scene = blankScene});
    // The same kind of piece appears with and without a soul count. Days 1 and 2 are both taken,
    // and only the day with souls gets the soul mark.
    const protocol::SignDay gems{{.equipmentType = 1, .herotype = 1, .equiomentQuality = 2, .soulCount = 5}};
    const protocol::SignDay piece{{.equipmentType = 1, .herotype = 1, .equiomentQuality = 1}};
    game.app().serverData.signMonth = protocol::SignMonth{gems, piece, piece};
    game.gotoScene("SceneDayReward");
    EXPECT_TRUE(game.isShown("day1.isGet_soul"));
    EXPECT_TRUE(game.isShown("day2.isGet"));

    game.showOverlay("SceneDayGet_overlay", protocol::RewardItem(piece));
    EXPECT_EQ(game.text("info.label2"), "Plain Sword");
}

TEST(Calendar, AClaimAfterTheMonthsEndShowsWhatWasGiven) {
    Driver game({.prepare = unclaimed(6), .scene = "SceneDayReward", .start = {2025, 3, 31, 23}});
    // A twelfth of a day is two hours, so 23:00 on 31 March becomes 01:00 on 1 April while the
    // scene still shows March. The tap on day 7 therefore claims day 1 of the new month, and only
    // that day ends up marked.
    game.skip(dayMs / 12);
    game.tap("day7.face");
    EXPECT_EQ(game.text("info.label2"), "Coins");
    EXPECT_TRUE(game.isShown("day1.isGet"));
    EXPECT_FALSE(game.isShown("day2.isGet"));
}

} // namespace torvane::dev
