/*
 * Runs battles between two players' teams in the arena, a mine and an expedition, and checks when
 * each is decided and for whom. Squads arrive on the battle's clock, the last at about 10 seconds,
 * so the tests play to just before or after that moment, strike down a side and see whether the
 * battle ends. The outcome is read from the battle itself or from the result that follows about 3
 * seconds later.
 */
#include "dev/driver/SampleBattles.h"
#include "journeys/battle/BattleJourney.h"

namespace torvane::dev {
namespace {

using battle::Outcome;
using catalog::Side;

class PvpBattle : public BattleJourney {
protected:
    PvpBattle() : BattleJourney(SampleStage::Mid) {}

    // Reaches only the units on the field now; squads still to come arrive as usual, and towers
    // and castles have to be slain separately.
    void wipeOut(Side side) {
        for (battle::Unit* unit : battle().unitsOf(side)) {
            slay(*unit);
        }
    }
    /// Keeps the sides as they are until a time of the battle's clock.
    void playHarmlesslyTo(double ms) {
        // Set anew before every frame, because squads that arrive on the way need it too.
        while (battle().timeMs() < ms) {
            for (const Side side : {Side::Player, Side::Enemy}) {
                std::ranges::for_each(battle().unitsOf(side), [](battle::Unit* unit) { unit->defendParam = 0; });
            }
            game.wait(Engine::frameMs);
        }
    }
};

TEST_F(PvpBattle, TheArenaSendsThreeSquadsOffersNoControlsAndIsLostOnTime) {
    game.gotoScene("SceneGame_PVP_Arena", samplePvpBattle(catalog::arenaMap));
    EXPECT_EQ(game.text("towerDestroyPrompt.time1"), "02:00");
    for (const char* control : {"pauseBtn", "autoRun", "foodNum", "magicNum", "progress", "baseIcon"}) {
        EXPECT_FALSE(game.isShown(control)) << control;
    }
    suspend();
    // Unlike a level, which opens its pause screen on a suspend, the arena runs on.
    EXPECT_FALSE(battle().isPaused());

    // The second squad adds two units a side at about 5 seconds, and the third adds one at about
    // 10.
    for (const auto& [ms, units] : {std::pair{4900, 4}, {5100, 6}, {10'100, 7}}) {
        playHarmlesslyTo(ms);
        EXPECT_THAT(battle().getAllSoldiers(), SizeIs(units));
        EXPECT_THAT(battle().getAllMonsters(), SizeIs(units));
    }
    playHarmlesslyTo(120'000);
    EXPECT_NEAR(msUntil([&] { return result.has_value(); }), 3000, twoFramesMs);
    EXPECT_FALSE(result->won);
    EXPECT_EQ(result->mapID, catalog::arenaMap);
    EXPECT_EQ(result->enemyPlayerData->against.name, "Morwen");
}

TEST_F(PvpBattle, TheArenaGoesOnWithoutThePlayersHeroUntilASideIsGone) {
    BattleParams params = samplePvpBattle(catalog::arenaMap);
    params.enemyPlayerData->soldiers.clear();
    // The first two squads are empty, so once the hero falls the player has nobody on the field
    // until the third brings one soldier.
    params.playerData->soldiers = {{}, {}, {"soldier1_level1"}};
    game.gotoScene("SceneGame_PVP_Arena", params);
    slay(hero());
    playTo(10'500);
    EXPECT_FALSE(battle().isGameOver());
    wipeOut(Side::Player);
    game.wait(500);
    EXPECT_EQ(battle().isGameOver(), Outcome::Lose);
}

TEST_F(PvpBattle, AFingerPansTheViewAndHoldsOffTheFrontLineCamera) {
    game.gotoScene("SceneGame_PVP_Mine", samplePvpBattle(catalog::mineMap));
    const Node& focus = scene().camera().focusPoint;
    const double start = focus.x;
    game.touch(TouchPhase::Began, {900, 300});
    game.wait(500);
    game.touch(TouchPhase::Ended, {900, 300});
    // Holding the right side for half a second moves the focus by 150, or 300 a second. It then
    // rests for about 1.5 seconds before the camera follows the front line again.
    EXPECT_NEAR(focus.x, start + 150, 1);
    EXPECT_NEAR(msUntil([&, x = focus.x] { return focus.x != x; }), 1500, 100);

    game.touch(TouchPhase::Began, {100, 300});
    game.wait(2000);
    // The hold is long enough for the focus to reach its limit on the left, at 480.
    EXPECT_EQ(focus.x, 480);
}

TEST_F(PvpBattle, AMineIsNotDecidedBeforeTheLastSquadIsDue) {
    for (const bool doBothFall : {false, true}) {
        game.gotoScene("SceneGame_PVP_Mine", samplePvpBattle(catalog::mineMap));
        EXPECT_EQ(game.text("towerDestroyPrompt.time1"), "01:00");
        wipeOut(Side::Enemy);
        if (doBothFall) {
            wipeOut(Side::Player);
        }
        playTo(9900);
        EXPECT_FALSE(battle().isGameOver());
        // From 9.9 seconds this leaves room for the last squad at 10 and the 3 seconds before the
        // result.
        game.waitFor("SceneResult", 3300);
        // If both sides have fallen, the player loses.
        EXPECT_EQ(result->won, !doBothFall);
    }
}

TEST_F(PvpBattle, AnExpeditionIsWonOnlyWhenUnitsTowerAndCastleHaveFallen) {
    BattleParams params = samplePvpBattle(catalog::expeditionMap);
    params.playerData->soldiers.clear();
    params.enemyPlayerData->soldiers.clear();
    game.gotoScene("SceneGame_PVP_Expedition", params);
    for (const char* control : {"skillBtn1", "magicNum", "gameBottomBg"}) {
        EXPECT_TRUE(game.isShown(control)) << control;
    }
    EXPECT_FALSE(game.isShown("foodNum"));
    game.tap("autoRun");
    wipeOut(Side::Enemy);
    // Past the last squad, so that only the buildings can still hold off the win.
    playTo(10'500);
    slay(*scene().field().enemyBase);
    game.wait(500);
    EXPECT_FALSE(battle().isGameOver());
    slay(*scene().field().enemyTowers.at(0));
    game.waitFor("SceneResult");
    EXPECT_TRUE(result->won);
}

} // namespace
} // namespace torvane::dev
