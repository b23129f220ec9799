/*
 * Drives battles, sweeps, chests, challenges and story steps through a joined caller and checks
 * the replies together with the player as stored afterwards. A test joins at a sample stage, reads
 * a balance, sends its request, often twice as after a lost answer, and compares the result with
 * the figure read before. Where a rule depends on earlier progress or on the date, the stored
 * player is edited or the clock is moved first.
 */
#include "protocol/GameResult.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

using Map = ServerTest;

TEST_F(Map, AResultCountsOnceAndReportsItsLevelUpOnce) {
    const Caller caller = join(SampleStage::Start);
    const int coins = caller.general().coins;
    const std::string result = battleResult(1, 1, 2);
    const Envelope first = caller.send("POST", "map/gameover", result);
    // The very same body goes out again, and its answer must match the first one. The 400 coins
    // checked below are therefore the pay for one battle although two requests were sent.
    EXPECT_EQ(caller.send("POST", "map/gameover", result).content, first.content);

    const auto reply = Caller::contentOf<GameResultReply>(first);
    EXPECT_TRUE(reply.general->upgrade);
    EXPECT_EQ(reply.general->maxAction, 101);
    EXPECT_EQ(reply.increaseAction, 6);
    EXPECT_TRUE(reply.mapList->at(1).sections.at(1).first);
    // The mark belongs to the answer that raised the level; reading the general afterwards must
    // not report the rise a second time.
    EXPECT_FALSE(caller.general().upgrade);
    EXPECT_EQ(caller.general().coins, coins + 400);

    caller.post("map/gameover", battleResult(1, 1, 1));
    caller.post("map/gameover", battleResult(1, 2, 0));
    const Player player = stored(caller);
    // The later result with one star must not lower the two stars already won, and the one with no
    // star on level 2 opens no third section.
    EXPECT_EQ(player.section(1, 1)->star, 2);
    EXPECT_EQ(player.map[1].sections.size(), 2U);
    EXPECT_EQ(player.general.actions, 100 - 3 * 4);
}

TEST_F(Map, AChaptersLastLevelOpensTheNextAndItsEliteMode) {
    const Caller caller = join(SampleStage::Start);
    // The map list is indexed by chapter and has a place at 0. Three entries after chapter 1 thus
    // reach chapter 2, while five entries after chapter 4 end at chapter 4 itself, so no further
    // chapter opens there.
    for (const auto& [chapter, chaptersAfter] : {std::pair{1, 3U}, std::pair{4, 5U}}) {
        edit(caller, [chapter = chapter](Player& player) { reachLevel(player, {chapter, 18}); });
        const auto reply = caller.post<GameResultReply>("map/gameover", battleResult(chapter, 18, 1));
        EXPECT_EQ(reply.mapList->size(), chaptersAfter);
        EXPECT_EQ(reply.mapList->at(chapter).sections.size(), 18U);
        EXPECT_EQ(reply.eliteMap->back().chapter, chapter);
    }
}

TEST_F(Map, SweepsUseTicketsAndEliteTriesWhichCanBeBoughtBack) {
    const Caller caller = join(SampleStage::Mid);
    const General before = caller.general();
    // The counters in the body are signed changes: three tickets spent are sent as -3. The star of
    // -1 must leave the stored 3 stars alone, and level 4 is found at sections[3].
    const std::string sweep = R"({"chapter":1,"mapLevel":"4","star":-1,"sweep":4,"sweepCount":-3,"actions":-48})";
    const auto reply = caller.post<GameResultReply>("elitemap/gameover", sweep);
    EXPECT_EQ(reply.general->sweepCount, before.sweepCount - 3);
    EXPECT_EQ(reply.general->experience, before.experience + 24);
    EXPECT_EQ(reply.eliteMap->at(0).sections[3].star, 3);
    EXPECT_EQ(reply.eliteMap->at(0).sections[3].count, 0);

    const std::string buy = "elitemap/purchase?chapter=1&section=4";
    caller.post(buy);
    // Buying again while the tries stand at 3 changes nothing, so purchaseCount stays 1. After
    // another sweep the same request is refused.
    const Section bought = caller.post<ChapterList>(buy).at(0).sections[3];
    EXPECT_EQ(bought.count, 3);
    EXPECT_EQ(bought.purchaseCount, 1);
    caller.post("elitemap/gameover", sweep);
    EXPECT_EQ(caller.refusal(buy), "Err_none_left");
}

TEST_F(Map, AChestIsCreditedOnceFromTheServersOwnRecord) {
    const Caller caller = join(SampleStage::Mid);
    const int coins = caller.general().coins;
    const std::string open = "map/open?iscoin=false&chapter=2&section=8";
    auto chest = caller.get<ChestReward>(open);
    EXPECT_NE(chest.rewardType, 0);
    EXPECT_NE(chest.map->at(2).sections[7].openBox, 1);
    // Asking again before saving must show the same chest, so a reward cannot be rolled anew.
    EXPECT_EQ(toText(caller.get<ChestReward>(open)), toText(chest));

    // std::exchange keeps the real amount for the expected balance and puts 999,999 into the body
    // that is sent. The credit must follow what the server noted when the chest was opened.
    const int expected = coins + std::exchange(chest.rewardCoins, 999'999);
    caller.post("map/saveopen", toText(chest));
    EXPECT_EQ(caller.post<ProgressUpdate>("map/saveopen", toText(chest)).general->coins, expected);
    EXPECT_EQ(caller.send("GET", open).errorCode, "Err_taken");
    EXPECT_EQ(caller.send("GET", "map/open?chapter=2&section=9").errorCode, "Err_not_ready");

    // A coin chest is credited by the opening request itself: the balance has already grown
    // without a call to saveopen.
    const auto purse = caller.get<ChestReward>("map/open?iscoin=true&chapter=2&section=7");
    EXPECT_EQ(purse.rewardDiamond + purse.rewardType, 0);
    EXPECT_EQ(caller.get<FullLoad>("users/all").general->coins, expected + purse.rewardCoins);
}

TEST_F(Map, TheDoubleEventDoublesBattlesButNotChallenges) {
    const Caller caller = join(SampleStage::Mid);
    goTo({2026, 3, 22, 9});
    const int coins = caller.general().coins;
    const auto reply = caller.post<GameResultReply>("map/gameover", battleResult(1, 1, 3));
    // doubleCoins is the doubled total and not an extra: the balance grows by 800 in all.
    EXPECT_EQ(reply.doubleCoins, 800);
    EXPECT_EQ(reply.general->coins, coins + 800);
    // Chapter 800 is a challenge: it counts as a tower win and gets no doubling, even on the day
    // of the event.
    EXPECT_FALSE(caller.post<GameResultReply>("map/gameover", battleResult(800, 1, 3)).doubleCoins);
    EXPECT_EQ(stored(caller).timesToday(Deed::TowerWin), 1);
}

TEST_F(Map, AStoryStepPaysOnceAndTheNextComesTomorrow) {
    const Caller caller = join(SampleStage::Mid);
    const Player before = stored(caller);
    ASSERT_TRUE(before.juqing->isOpen());
    caller.post("juqing/gameover");
    const auto reply = caller.post<ProgressUpdate>("juqing/gameover");
    // The second answer still shows a gain of 10 diamonds over the state before both calls, so the
    // repeat paid nothing. The step stays closed until the clock has moved on by a day.
    EXPECT_EQ(reply.general->diamonds, before.general.diamonds + 10);
    EXPECT_EQ(reply.heroList->at(3).soulGem, before.heroes[3].soulGem + 2);
    EXPECT_FALSE(reply.juqing->isOpen());
    passHours(24);
    const StoryProgress next = *caller.get<FullLoad>("users/all").juqing;
    EXPECT_TRUE(next.isOpen());
    EXPECT_EQ(next.step, 2);
}

} // namespace
} // namespace torvane::server
