/*
 * Holds the game's rule tables to promises that the server relies on. The prize and ladder tests
 * read the tables directly, the food test compares teams taken from server replies with costs from
 * the tables, and the last test plays sixty days through requests alone. The clock moves only when
 * a test moves it, so a run of days takes no real time.
 */
#include "base/Files.h"
#include "base/Strings.h"
#include "protocol/GameResult.h"
#include "protocol/Task.h"
#include "server/Gifts.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

class TablesTest : public ServerTest {
protected:
    const Tables tables{resourceDirectory()};
};

TEST_F(TablesTest, EveryPrizeIsSomethingThatAPlayerCanHold) {
    const Player empty = stored(join(SampleStage::New));
    std::vector<Gift> gifts(tables.rules.calendar.begin(), tables.rules.calendar.end());
    EXPECT_EQ(gifts.size(), 31U);
    for (const auto& [name, pool] : tables.prizes.pools) {
        for (const Lot& lot : pool) {
            // A lot that names a list becomes one gift per word of that list, with the word in
            // place of {}. A lot without a list is tried once, with an empty word. A name that is
            // missing from the lists makes at throw, which fails the test.
            for (const std::string& word :
                 lot.among.empty() ? std::vector{std::string()} : tables.prizes.lists.at(lot.among)) {
                gifts.emplace_back(lot).item = replaceAll(lot.item, "{}", word);
            }
        }
    }
    const std::string before = toText(empty.belongings());
    for (const Gift& gift : gifts) {
        // A fresh copy for each gift, so that one gift that works cannot hide another that changes
        // nothing.
        Player player = empty;
        give(player, gift, tables);
        EXPECT_NE(toText(player.belongings()), before) << toText(gift);
    }
}

TEST_F(TablesTest, EveryStepOfEveryLadderHasAReward) {
    for (const LadderRule& ladder : tables.tasks.ladders) {
        EXPECT_TRUE(std::ranges::is_sorted(ladder.targets)) << ladder.id;
        if (ladder.measure.value == Measure::PlayerLevel) {
            continue;
        }
        const catalog::MainTaskPay& pay = tables.rewards.mainTasks.at(ladder.id);
        for (const catalog::StepFigure* figure : {&pay.coins, &pay.diamonds}) {
            // An empty list of figures is accepted; otherwise there must be one figure for each
            // target.
            EXPECT_TRUE(figure->steps.empty() || figure->steps.size() == ladder.targets.size()) << ladder.id;
        }
        // Steps count from 1: a ladder of three targets is asked for steps 1, 2 and 3.
        for (int step = 1; step <= std::ssize(ladder.targets); ++step) {
            const catalog::Gift gift = tables.rewards.mainTaskReward(ladder.id, step, "");
            EXPECT_TRUE(gift.coins > 0 && gift.diamonds > 0) << ladder.id << " " << step;
        }
    }
}

TEST_F(TablesTest, ComputerPlayersKeepTheFoodLimits) {
    const auto foodOf = [&](const std::vector<TeamSoldier>& members) {
        int food = 0;
        for (const TeamSoldier& member : members) {
            // Soldier types count from 1 and the table from 0, so type 1 reads entry 0.
            food += tables.soldiers.all().at(member.type - 1).foodcost;
        }
        return food;
    };
    const Caller caller = join(SampleStage::Start);
    for (const RankingRow& row : caller.get<RankingList>("ranking/1").rank) {
        const std::string path = fmt::format("team/other?rankuser={}&type=", row.playerId);
        for (const Squad& squad : caller.get<Opponent>(path + "DefendTeam").defendTeam.teamList) {
            EXPECT_LE(foodOf(squad.soldierList), catalog::squadFoodLimit(row.level));
        }
        EXPECT_LE(foodOf(caller.get<Opponent>(path + "MineralTeam").defendTeam.soldierList),
                  catalog::mineFoodLimit(row.level));
    }
}

/// One who comes twice a day, sweeps the action points away, and claims what that alone completes.
TEST_F(TablesTest, AModestPlayerOutgrowsTheCampaignInSixtyDays) {
    constexpr int levelForLastBattle = 42;
    const Caller caller = join(SampleStage::Start);
    caller.post("map/gameover", battleResult(1, 1, 3));
    for (int day = 0; day < 60; ++day) {
        for (const int hour : {12, 19}) {
            // The day runs past the end of March: on the last round it is 11 + 59 = 70, which
            // DateTime has to carry over to 9 May.
            goTo({2026, 3, 11 + day, hour});
            const auto tasks = caller.get<TaskLists>("task");
            for (const DailyTask& task : tasks.daytask) {
                if (!task.getRewards && task.finishCount >= task.needCount) {
                    caller.post("task", toText(TaskClaim{.taskid = task.taskid}));
                }
            }
            // Uses send rather than post, because post throws on a refusal and this claim may be
            // refused.
            caller.send("POST", "task", R"({"taskid":"2_7"})");
            const std::string sweep = R"({"chapter":1,"mapLevel":1,"star":-1,"sweep":10,"actions":-60})";
            // Repeats the sweep, at 60 action points a time, until the server first refuses it.
            while (caller.refusal("map/gameover", sweep).empty()) {
            }
        }
    }
    EXPECT_GE(caller.general().level, levelForLastBattle);
}

} // namespace
} // namespace torvane::server
