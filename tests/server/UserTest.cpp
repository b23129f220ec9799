/*
 * Sends account requests to a server in memory and compares the replies, the error codes and the
 * stored player with what the rules allow. Each test joins a sample account of its own and speaks
 * through a Caller, which adds the player id and token to the path. Time passes only through
 * passHours, goTo and clock.advance, so regained points and midnight can be checked to the second.
 */
#include "protocol/GameResult.h"
#include "protocol/Task.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

using User = ServerTest;

TEST_F(User, MalformedAndForgedRequestsChangeNothing) {
    const Caller caller = join(SampleStage::Mid);
    const std::string before = toText(stored(caller));
    // Each row is a path, a body and the expected error code. Some rows pair a good change with a
    // bad one, such as 5 more coins with 999999 fewer diamonds; the good half must not be kept
    // either. The actions row uses the lowest 32-bit integer, which has no positive counterpart,
    // and 1e30 is beyond a 64-bit integer.
    const std::vector<std::array<std::string, 3>> cases{
        {"users", "{", "Err_request"},
        {"users", "7", "Err_request"},
        {"users", R"({"coins":"many"})", "Err_request"},
        {"users", R"({"coins":1e30})", "Err_request"},
        {"users", std::string(9000, '['), "Err_request"},
        {"users", fmt::format(R"({{"coins":1,"pad":"{}"}})", std::string(maxRequestBytes, 'x')), "Err_request"},
        {"users", R"({"coins":5,"diamonds":-999999})", "Err_diamonds"},
        {"users", R"({"actions":-2147483648})", "Err_actions"},
        {"users", R"({"coins":5,"towerCount":-3})", "Err_none_left"},
        {"users", R"({"coins":5,"name":""})", "Err_name"},
        {"users", R"({"name":"Iron Maud"})", "Err_name_taken"},
        {"users", R"({"profile":"../head"})", "Err_request"},
        {"users", R"({"soldierLimit":6})", "Err_request"},
        {"users", R"({"castleBaseList":[{"type":1,"level":2}]})", "Err_request"},
        {"users?groupid=99", "", "Err_request"},
        {"users/nothing", "", "Err_request"},
        {"users/count?type=x", "", "Err_request"},
        {"users/redeem", R"({"type":"hero9_soul","count":1})", "Err_request"},
        {"users/redeem", R"({"coins":-5})", "Err_request"},
        {"users/purchase", R"({"id":5000,"transactionId":"t"})", "Err_order"},
        {"hero", R"([{"heroType":5}])", "Err_request"},
        {"soldier", R"({"soldierList":[{"type":1,"level":51}]})", "Err_request"},
        {"equipment/list/", R"([{"heroType":1,"equipmentType":1,"items":[{"quality":7}]}])", "Err_request"},
        {"team/Team", R"({"soldierList":[{"type":16}]})", "Err_request"},
        {"team/NoTeam", "{}", "Err_request"},
        {"map/gameover", battleResult(4, 1, 3), "Err_not_ready"},
        {"map/gameover", battleResult(1, 1, 4), "Err_request"},
        {"pvp/update", R"({"pvpType":2,"result":1,"againstId":77})", "Err_player"},
        {"pvp/update", R"({"pvpType":9,"againstId":77})", "Err_request"},
        {"awardshop?type=4&free=true", "", "Err_not_ready"},
        {"task", R"({"taskid":"3_1"})", "Err_request"},
    };
    for (const auto& [path, body, code] : cases) {
        // The body is cut to 80 characters in the message, as one row is longer than
        // maxRequestBytes.
        EXPECT_EQ(caller.refusal(path, body), code) << path << " " << body.substr(0, 80);
    }
    Caller forger = caller;
    // The forger keeps the caller's id but shows first no token and then one that belongs to
    // another account. A token must therefore match the id in the path, not merely exist.
    for (const std::string& token : {std::string(), join(SampleStage::New, "Thief").account.token}) {
        forger.account.token = token;
        EXPECT_EQ(forger.refusal("users", R"({"coins":-1})"), "Err_1");
    }
    // One comparison covers all the refusals above: any change kept from any of them would show in
    // the text.
    EXPECT_EQ(toText(stored(caller)), before);

    samples.dropToken(caller.account.id);
    EXPECT_EQ(caller.refusal("users"), "Err_1");
}

TEST_F(User, AnUpdateAddsChangesButNeverAWholeRecordOrARetry) {
    const Caller caller = join(SampleStage::Start);
    const General before = caller.general();
    // Changes are normally added to the balance, so a whole record sent back could double the
    // coins. They must stay as they were.
    EXPECT_EQ(caller.post<General>("users", toText(before)).coins, before.coins);

    GeneralChange castle{.coins = -100, .castleBaseList = before.castleBaseList};
    // Castles are listed from 0 but numbered from 1: entry 9 is the one that castleLevel(10) reads
    // below.
    castle.castleBaseList->at(9).level = 2;
    caller.post("users", toText(castle));
    // The same body is sent a second time, as a retry would be. The balance is down by 100, not by
    // 200.
    EXPECT_EQ(caller.post<General>("users", toText(castle)).coins, before.coins - 100);

    // The name sent is the one that the account already has, and it must not be refused as taken.
    const auto after = caller.post<General>("users", R"({"name":"Rowan","profile":"head_b_7","pvpCount":5})");
    EXPECT_EQ(after.castleLevel(10), 2);
    EXPECT_EQ(after.profile, "head_b_7");
    EXPECT_EQ(after.buyPvpCount, 0);
    EXPECT_EQ(caller.refusal("users", R"({"pvpCount":5})"), "Err_none_left");
}

TEST_F(User, ActionPointsAreCheckedTakenAndRegained) {
    const Caller caller = join(SampleStage::Start);
    // This hour passes while the balance is full at 100 and must earn nothing towards later
    // points. After 95 are spent, 5 are left, and the next point comes 300 seconds after the
    // spending.
    passHours(1);
    caller.post("users", R"({"actions":-95})");
    EXPECT_EQ(caller.get<ActionCheck>("users/check?actions=6&removeAction=2").actionCode, "Action_1");
    clock.advance(299'000);
    EXPECT_EQ(caller.general().actions, 5);
    clock.advance(1000);
    // At 300 seconds the sixth point has arrived, so the check for 6 passes and takes 2 away,
    // which leaves 4.
    EXPECT_EQ(caller.get<ActionCheck>("users/check?actions=6&removeAction=2").general->actions, 4);
    passHours(100);
    EXPECT_EQ(caller.general().actions, 100);
    // Regaining stops at 100, but points that are added may go beyond it: 100 + 120 = 220, and
    // another hour neither adds to that nor cuts it back.
    caller.post("users", R"({"actions":120})");
    passHours(1);
    EXPECT_EQ(caller.general().actions, 220);
}

TEST_F(User, MidnightRenewsTheDayOnceWhateverTheClockDoes) {
    const Caller caller = join(SampleStage::Mid);
    const General fresh = caller.general();
    const std::string spend = R"({"pvpCount":-1,"bossCount":-1,"buyActionsCount":-1,"buyActionstTotal":1})";
    caller.post("users", spend);
    caller.post("elitemap/gameover", battleResult(1, 1, 3));
    goTo({2026, 3, 10, 23, 59, 59});
    EXPECT_EQ(caller.general().pvpCount, 4);
    EXPECT_EQ(caller.general().bossNew, "");

    // One second later it is midnight. Daily counts return to their full values, while
    // buyActionstTotal, a running total, keeps its 1.
    clock.advance(1000);
    const Player player = stored(caller);
    EXPECT_EQ(player.general.pvpCount, 5);
    EXPECT_EQ(player.general.bossCount, fresh.bossCount);
    EXPECT_EQ(player.general.buyActionstTotal, 1);
    EXPECT_EQ(player.section(1, 1, true)->count, 3);
    EXPECT_EQ(player.timesToday(Deed::EliteWin), 0);

    // Spends on the new day, then sets the clock back to 22:00 on the day before and on again to
    // 01:00. Crossing the same midnight twice must not renew the count, so it stays at 4.
    caller.post("users", spend);
    passHours(-2);
    caller.general();
    passHours(3);
    EXPECT_EQ(caller.general().pvpCount, 4);
}

TEST_F(User, AGuideFlagIsSetAndRemoved) {
    const Caller caller = join(SampleStage::Start);
    EXPECT_TRUE(caller.post<General>("users/openguide?key=s1&value=1").openGuideModel.s1);
    EXPECT_FALSE(caller.post<General>("users/openguide?key=s1&value=0").openGuideModel.s1);
}

TEST_F(User, TheTutorialCanBeQuitAtAnyStageOnAnyDay) {
    const Caller caller = join(SampleStage::New);
    const auto load = [&] { return caller.get<FullLoad>("users/all"); };
    EXPECT_EQ(load().map->size(), 1U);
    EXPECT_EQ(caller.post<GameResultReply>("map/gameover", R"({"groupId":1})").map->size(), 2U);
    // The battle's reply had two maps, but loading goes back to one: progress made since the
    // tutorial's last recorded step is undone.
    EXPECT_EQ(load().map->size(), 1U);

    caller.post("map/gameover");
    EXPECT_EQ(caller.post<GameResultReply>("map/gameover", battleResult(1, 1, 3)).general->level, 2);
    caller.post("users", R"({"isHelp":true,"helpStep":2})");
    // Both rounds start with a load that must take back the previous round's prize. Without that,
    // the second round would find 2 pieces in the bag instead of 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(load().general->helpStep, 2);
        caller.post("map/gameover", battleResult(1, 2, 3));
        caller.post("awardshop?type=3&free=true");
        EXPECT_EQ(stored(caller).equipment.piece(1, 1, 2)->inBag, 1);
    }
    caller.post("users", R"({"isHelp":true,"helpStep":3})");
    // The same replay with a day between the rounds: the sign-in must be open again, and the soul
    // gems must be 10 both times, not 20.
    for (int attempt = 0; attempt < 2; ++attempt) {
        passHours(24);
        EXPECT_EQ(load().general->sevenSigned, 0);
        caller.post("map/gameover", battleResult(1, 3, 3));
        EXPECT_EQ(caller.post<ProgressUpdate>("users/sevensign").heroList->front().soulGem, 10);
        EXPECT_EQ(caller.get<TaskLists>("task").daytask.front().taskid, "1_1");
        EXPECT_FALSE(caller.post<TaskClaimReply>("task", R"({"taskid":"1_1"})").general.upgrade);
    }
    const auto finished = caller.post<General>("guide");
    EXPECT_FALSE(finished.isHelp);
    EXPECT_LT(finished.helpStep, 4);
    // Once the guide is finished, claiming to be in the tutorial again must not make a load undo
    // anything.
    caller.post("users", R"({"isHelp":true})");
    EXPECT_EQ(load().general->coins, finished.coins);
}

} // namespace
} // namespace torvane::server
