// Each way of fighting another player, from the menu through the battle to what the server keeps of it.

#include "journeys/Journey.h"

namespace torvane::dev {

namespace {

/// A veteran who is not on the ladder yet, and so meets its weakest players.
class PvpRoad : public testing::Test {
protected:
    // The first wait lets the current scene settle before the building is tapped, and the last
    // lets the new one finish coming in, so that the next tap meets its target.
    void enter(std::string_view building, std::string_view scene) {
        game.wait(800);
        game.tap(building);
        game.waitFor(scene);
        game.wait(1500);
    }

    void watchAndReturn(std::string_view battle, std::string_view scene) {
        game.waitFor(battle);
        // A battle ends when its result shows the button. The time is only an upper limit, after
        // which the wait gives up.
        game.waitUntil([&] { return game.isShown("btn_btn2"); }, 130'000);
        game.wait(5000);
        // The texts are kept now because the result goes away with the tap below.
        shownResult = game.texts();
        game.tap("btn_btn2");
        game.waitFor(scene);
        game.wait(1500);
    }

    Driver game{{.account = SampleStage::Late, .prepare = [](server::Player& player) { player.rank = 0; }}};
    // Taken from the driver when the fixture is built, before a test edits or fights, so it has to
    // be declared after the driver.
    const server::Player before = game.stored();
    std::vector<std::string> shownResult;
};

TEST_F(PvpRoad, AnArenaWinTakesTheLosersRank) {
    enter("pvpBtn", "ScenePvPPrepare");
    game.tap("btn_attack");
    const std::string name = game.text("card[0].name");
    // Read before the attack, since the win hands this rank to the player and the card no longer
    // shows it afterwards.
    const std::string rank = game.text("card[0].rankingNum");
    game.tap("card[0].btn_attack");
    watchAndReturn("SceneGame_PVP_Arena", "ScenePvPPrepare");

    EXPECT_THAT(shownResult, Contains(HasSubstr(name)));
    EXPECT_EQ(game.text("standing.rank"), rank);
    EXPECT_EQ(game.text("standing.count"), "4/5");
    EXPECT_EQ(game.stored().general.pvpCoins, before.general.pvpCoins + 10);
}

TEST_F(PvpRoad, AWonRaidPaysWhatItsCardPromised) {
    // Mines are matched by the player's level, and the soldiers keep theirs.
    game.edit([](server::Player& player) {
        player.general.level = 20;
        player.general.experience = 0;
    });
    enter("mineBtn", "SceneMine_prepare");
    game.tap("btn_attack");
    // Not const, because the commas are taken out below. The result is compared first, while the
    // loot is still written as on the card. After that std::stoi needs bare digits: it would read
    // 1,235 as 1.
    std::string loot = game.text("card[0].label4");
    game.tap("card[0].btn_attack");
    watchAndReturn("SceneGame_PVP_Mine", "SceneMine_prepare");

    EXPECT_THAT(shownResult, Contains(HasSubstr(loot)));
    std::erase(loot, ',');
    EXPECT_EQ(game.stored().general.coins, before.general.coins + std::stoi(loot));
    EXPECT_EQ(game.stored().wins.mineralWin, before.wins.mineralWin + 1);
    EXPECT_EQ(game.app().serverData.general.mineralCount, before.general.mineralCount - 1);
}

TEST_F(PvpRoad, ALostExpeditionLeavesItsPointOpen) {
    game.edit([](server::Player& player) {
        // A hero of level 1 without any squads is meant to lose, so that the outcome does not
        // depend on the battle's course.
        player.heroes.front().level = 1;
        player.team(protocol::TeamType::ExpeditionTeam).teamList.clear();
    });
    enter("expeditionBtn", "SceneExpeditionMap");
    game.tap("point1.game_on");
    game.tap("btn_enter");
    game.tap("btn_baocun");
    watchAndReturn("SceneGame_PVP_Expedition", "SceneExpeditionMap");

    EXPECT_THAT(game.network().last("/update").body, HasSubstr(R"("result":0)"));
    // The lost point can be tried again, and the one after it stays locked.
    EXPECT_TRUE(game.isShown("point1.game_on") && game.isShown("point2.game_lock"));
}

} // namespace

} // namespace torvane::dev
