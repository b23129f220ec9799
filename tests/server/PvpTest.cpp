/*
 * Plays ranked fights, mine raids and the expedition against the server, with one or two callers
 * joined to it. Two callers share one server, so a result that one uploads must appear in the
 * other's rank, fight log, mails and mine. Results go through a helper that posts each of them
 * twice and hands back the second answer, so the figures checked after it also hold for a repeated
 * request. Waiting times, daily pay and the restart at midnight are reached by moving the clock.
 */
#include <cmath>
#include <set>

#include "protocol/GameResult.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

class Pvp : public ServerTest {
protected:
    /// Every upload is sent twice, as after a lost answer.
    static GameResultReply upload(const Caller& caller, PvpResult result) {
        // The id is set once before both posts, which makes the second a repeat, while the next
        // call gets an id of its own. The result is taken by value, so a test can reuse its object
        // for another fight.
        result.uploadResult.requestId = requestUUID();
        caller.post("pvp/update", toText(result));
        return caller.post<GameResultReply>("pvp/update", toText(result));
    }
};

TEST_F(Pvp, ALonePlayerClimbsToTheTop) {
    const Caller caller = join(SampleStage::Start);
    EXPECT_EQ(caller.get<Ranking>("ranking/user").rank, 0);
    std::set<Id> seen;
    std::string preRank;
    for (int change = 0; change < 4; ++change) {
        const auto opponents = caller.get<OpponentList>("pvp?type=1&prerank=" + preRank);
        ASSERT_EQ(opponents.size(), 3U);
        // Passing the last preRank back asks for other opponents. Four rounds of three must give
        // 12 different ids, which the set proves by its size.
        preRank = std::to_string(opponents[0].preRank);
        for (const Opponent& opponent : opponents) {
            seen.insert(opponent.playerId);
            EXPECT_EQ(opponent.accountgeneral.castleBaseList.size(), 13U);
            EXPECT_EQ(opponent.heroEquipment.items.size(), 3U);
            EXPECT_GT(opponent.defendTeam.teamList.at(2).soldierList.at(0).level, 0);
        }
    }
    EXPECT_EQ(seen.size(), 12U);

    GameResultReply reply;
    for (int fight = 0; fight < 5; ++fight) {
        // The opponents are fetched anew before each fight, since a win moves the player and with
        // it the choice on offer. Five wins over the first one listed lead to rank 1.
        reply = upload(caller, {.result = 1, .againstId = caller.get<OpponentList>("pvp?type=1")[0].playerId});
    }
    EXPECT_EQ(reply.pvpObj->rank, 1);
    EXPECT_EQ(reply.newAnnouncement->content, "Rowan#attack##1#");
    EXPECT_EQ(caller.get<OpponentList>("pvp?type=1").size(), 3U);
    EXPECT_EQ(caller.get<RankingList>("ranking/1?maxrank=-1").rank.at(0).playerName, "Rowan");
    passHours(48);
    EXPECT_EQ(caller.get<MailList>("message").front().messageReward.diamond, 100);
}

TEST_F(Pvp, TwoPlayersSeeTheirFightInRankAndLog) {
    const Caller ann = join(SampleStage::Mid, "Ann");
    const Caller bob = join(SampleStage::Start, "Bob");
    const int rank = ann.get<Ranking>("ranking/user").rank;
    upload(bob, {.result = 0, .againstId = ann.account.id});
    // Read after the lost fight and before the won one, because this is the place Ann receives
    // when the two swap. With Ann at 5 and Bob at 9, for example, the record would show a change
    // of 9 - 5 = 4.
    const int foot = bob.get<Ranking>("ranking/user").rank;
    EXPECT_EQ(upload(bob, {.result = 1, .againstId = ann.account.id}).pvpObj->rank, rank);

    const auto tips = ann.get<TipsData>("users/changes");
    EXPECT_TRUE(tips.pvpNewRecord.value_or(false) && tips.pvpRankChange);
    EXPECT_EQ(ann.get<RankingList>("ranking/1").myrank, foot);
    // Bob's lost fight is a defence won by Ann, counted once although it was uploaded twice. His
    // log likewise holds two fights after four posts.
    EXPECT_EQ(ann.get<Ranking>("ranking/user").defendWin, 1);
    const FightRecord fight = ann.get<FightLog>("video").front();
    EXPECT_EQ(std::tuple(fight.fightName, fight.result, fight.rankChange), std::tuple("Bob", 1, foot - rank));
    EXPECT_EQ(bob.get<FightLog>("video").size(), 2U);
    // The field must be present and false here: an empty optional would not compare equal to
    // false.
    EXPECT_EQ(ann.get<TipsData>("users/changes").pvpNewRecord, false);

    const auto preview = bob.get<Opponent>(fmt::format("team/other?rankuser={}&type=MineralTeam", ann.account.id));
    EXPECT_FALSE(preview.defendTeam.soldierList.empty());
    EXPECT_GT(preview.hero.level, 0);
    EXPECT_EQ(preview.accountgeneral.diamonds, 0);
}

TEST_F(Pvp, AMineFillsByTheHourAndPaysWhatItHolds) {
    const Caller caller = join(SampleStage::Start);
    // These hours lie before the player is set to level 5 and must not fill the mine. One hour
    // afterwards it holds 600, not the 3,600 that six hours would give.
    passHours(5);
    edit(caller, [](Player& player) { player.general.level = 5; });
    passHours(1);
    EXPECT_EQ(caller.general().mineralsCoins, 600);
    passHours(100);
    const General before = caller.general();
    const std::string collect = R"({"resetMineral":true,"coins":999999,"diamonds":99})";
    caller.post("users", collect);
    const auto after = caller.post<General>("users", collect);
    // The mine stops filling after 12 hours, so 101 hours pay 12 * 600 = 7,200 coins. The amounts
    // in the body are ignored, and the second post finds the mine empty.
    EXPECT_EQ(after.coins, before.coins + 12 * 600);
    EXPECT_EQ(after.diamonds, before.diamonds + 3);
    EXPECT_EQ(after.mineralsCoins, 0);
}

TEST_F(Pvp, ARaidMovesTheLootAndMailsTheOwner) {
    const Caller ann = join(SampleStage::Mid, "Ann");
    const Caller bob = join(SampleStage::Mid, "Bob");
    const auto first = bob.get<OpponentList>("pvp?type=2&preids=");
    ASSERT_EQ(first.size(), 3U);
    // The ids already shown are sent back, so that the next choice contains none of them.
    const std::string shown = fmt::format("{},{},{}", first[0].playerId, first[1].playerId, first[2].playerId);
    for (const Opponent& other : bob.get<OpponentList>("pvp?type=2&preids=" + shown)) {
        EXPECT_TRUE(std::ranges::count(first, other.playerId, &Opponent::playerId) == 0 && other.huntCoins > 0);
        EXPECT_FALSE(other.team.soldierList.empty());
    }

    EXPECT_EQ(bob.post<General>("users/count?type=5").mineralCount, 2);
    const int coins = bob.general().coins;
    const int inMine = ann.general().mineralsCoins;
    PvpResult raid{.result = 1, .pvpType = PvpType::Mine, .againstId = ann.account.id, .mineralCoins = 500};
    // The raid is posted twice but moves 500 coins once, from Ann's mine to Bob's balance.
    EXPECT_EQ(upload(bob, raid).general->coins, coins + 500);
    EXPECT_EQ(ann.general().mineralsCoins, inMine - 500);
    EXPECT_EQ(ann.get<MailList>("message").front().messageContent, "Bob");
    EXPECT_EQ(ann.get<TipsData>("users/changes").userAnnouncement.size(), 1U);
    // Reading the changes hands the announcement over, so a second read finds none.
    EXPECT_TRUE(ann.get<TipsData>("users/changes").userAnnouncement.empty());

    // The body still names 500 coins, but a lost raid must pay nothing: Bob's balance stays where
    // the won raid left it. Ann gets a mail for this one as well, with his name in the reward
    // part.
    raid.result = 0;
    EXPECT_EQ(upload(bob, raid).general->coins, coins + 500);
    EXPECT_EQ(ann.get<MailList>("message").front().messageReward.name, "Bob");
}

TEST_F(Pvp, AnExpeditionIsWonInOrderAndStartsAgainAtMidnight) {
    const Caller caller = join(SampleStage::Mid);
    const auto map = caller.get<ExpeditionMap>("expeditionmap");
    ASSERT_EQ(map.infosection.size(), 12U);
    EXPECT_LT(map.infosection.front().playerLevel, map.infosection.back().playerLevel);
    // A section cannot be looked up before the one in front of it is won, so the loop has to go
    // through them in order.
    EXPECT_EQ(caller.send("GET", "pvp?type=3&section=2").errorCode, "Err_not_ready");
    for (int section = 1; section <= 12; ++section) {
        const auto guard = caller.get<Opponent>(fmt::format("pvp?type=3&section={}", section));
        // Sections count from 1 in the requests but from 0 in the list, hence the - 1.
        EXPECT_EQ(guard.accountgeneral.name, map.infosection[section - 1].playerName);
        EXPECT_EQ(guard.team.teamList.size(), 3U);
        const auto reply = upload(caller, {.result = 1, .pvpType = PvpType::Expedition, .section = section});
        EXPECT_EQ(reply.newAnnouncement.has_value(), section == 12);

        const auto chest = caller.get<ExpeditionReward>(fmt::format("expeditionmap/open?section={}", section));
        // Sections 3, 6, 9 and 12 give a reward of type 1, and the others do not.
        EXPECT_EQ(chest.rewardType == 1, section % 3 == 0);
        const auto saved = caller.post<ProgressUpdate>("expeditionmap/saveopen", toText(chest));
        // The base is the balance in the answer to the win, which already includes the pay for the
        // fight, so the chest alone explains the difference.
        EXPECT_EQ(saved.general->pvpCoins, reply.general->pvpCoins + chest.rewardPvpCoins);
    }
    EXPECT_EQ(caller.get<ExpeditionMap>("expeditionmap").sections.back().openBox, 2);
    passHours(24);
    // After midnight a result for section 12 belongs to yesterday's run. It must not advance the
    // new one, which stands at its first section.
    upload(caller, {.result = 1, .pvpType = PvpType::Expedition, .section = 12});
    EXPECT_EQ(caller.get<ExpeditionMap>("expeditionmap").sections.size(), 1U);
}

} // namespace
} // namespace torvane::server
