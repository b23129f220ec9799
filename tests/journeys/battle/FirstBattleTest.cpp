/*
 * Plays through the game's screens as a person would: login, a won first level and a restart, then
 * a pause, a loss and a retry of a later level. Each helper expects the screen that the one before
 * it leaves open, so they run in order: log in, open the chapter, prepare a level, start the
 * battle. Outcomes are checked on screen, in the stored account and in the data loaded after
 * logging in again.
 */
#include "battle/heroes/Hero.h"
#include "dev/driver/ScriptedPlayer.h"
#include "journeys/battle/FlowJourney.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane::dev {

namespace {

/// Long enough for a screen to fade in or scroll to its place.
constexpr double arrivalMs = 2000;

void logIn(Driver& game) {
    game.tap("btn_denglu");
    game.tap("popup.okBtn"); // The announcement.
    game.wait(arrivalMs);
    game.tap("btn_start");
    game.waitFor("SceneMenu");
    game.wait(arrivalMs);
}

void openFirstChapter(Driver& game) {
    game.tap("playBtn");
    game.waitFor("SceneChapter");
    game.wait(arrivalMs);
    game.tap("chapter1.zj_1");
    game.waitFor("SceneMap");
}

void prepareNextLevel(Driver& game, int level) {
    game.wait(arrivalMs);
    game.tap(fmt::format("point{}.game_on", level));
    game.waitFor("SceneMapOverlay");
    game.tap("btn_go");
    game.waitFor("ScenePrepare");
}

void startBattle(Driver& game) {
    game.tap("btn_playBtn");
    // A level may tell a story first, and its battle does not load until that is over or skipped.
    if (game.overlay() == "SceneStoryOverlay") {
        game.tap("skipBtn.yellowBtn");
    }
    // The prefix also accepts variants such as SceneGame_T1.
    game.waitUntil([&game] { return game.scene().starts_with("SceneGame"); });
    game.settle();
}

// Needs the pause screen to be open already. A failed ASSERT leaves only this helper, so the
// calling test still goes on.
void expectResumeAfterPause(Driver& game) {
    ASSERT_EQ(game.overlay(), "ScenePauseOverlay");
    EXPECT_TRUE(battleScene(game).battle().isPaused());
    game.tap("resume");
    EXPECT_FALSE(battleScene(game).battle().isPaused());
}

TEST(FirstBattle, ANewPlayerWinsTheFirstLevelAndFindsItWonAfterARestart) {
    Driver game({.account = SampleStage::Start, .usesHttp = true});
    // Read before any play, because the check after the second login is on the gain of 400.
    const int coins = game.stored().general.coins;
    game.restart();
    logIn(game);
    openFirstChapter(game);
    prepareNextLevel(game, 1);
    startBattle(game);

    battle::Battle& battle = battleScene(game).battle();
    game.waitUntil([&game] { return game.isShown("pointer"); });
    // Counted before the tap, so the check holds however many units are already on the field.
    const size_t allies = battle.getAllSoldiers().size();
    game.tapAt(game.centreOf("soldierBtn1"));
    EXPECT_THAT(battle.getAllSoldiers(), SizeIs(allies + 1));

    const double start = battle.mainHero()->x;
    // A finger held at the left edge walks the hero left, so x has to fall.
    game.touch(TouchPhase::Began, {5, 300});
    game.wait(500);
    game.touch(TouchPhase::Ended, {5, 300});
    EXPECT_LT(battle.mainHero()->x, start);

    game.wait(7500);
    game.tap("skillBtn1");
    EXPECT_TRUE(battle.mainHero()->isIn(battle::Action::Skill1));

    const BattleReport report = ScriptedPlayer(game).play();
    ASSERT_EQ(report.outcome, battle::Outcome::Win);
    game.waitFor("ScenePlayerUp");
    game.tapAt(game.app().engine.centre());
    game.wait(4500);
    // The star to look at follows from the result: a report of 3 stars checks star3.
    EXPECT_EQ(game.node<Skeleton>("board.skeleton").shownAttachment(fmt::format("star{}", report.stars)), "bigStar");
    EXPECT_EQ(game.text("coins.label1"), "400");

    game.tap("btn_btn2");
    prepareNextLevel(game, 2);
    // The first level keeps its pause button hidden; the second has it.
    startBattle(game);
    game.tap("pauseBtn");
    expectResumeAfterPause(game);

    game.restart();
    logIn(game);
    EXPECT_EQ(game.app().serverData.general.coins, coins + 400);
    EXPECT_EQ(game.app().serverData.section(1, 1)->star, report.stars);
    openFirstChapter(game);
    prepareNextLevel(game, 2);
}

TEST(FirstBattle, ALossAndThePauseMenuBothLeadBackToTheSamePreparation) {
    Driver game = playerAt({2, 9});
    game.gotoScene("ScenePrepare", PrepareParams{{2, 9}});
    const std::string difficulty = game.text("nowPowerNum");
    startBattle(game);
    game.tap("pauseBtn");
    expectResumeAfterPause(game);
    // Nobody taps the pause button this time: suspending the app has to open the pause screen, and
    // resuming has to leave it open.
    game.app().engine.onSystem.emit(SystemEvent::Suspend);
    game.app().engine.onSystem.emit(SystemEvent::Resume);
    game.settle();
    expectResumeAfterPause(game);
    ASSERT_EQ(ScriptedPlayer(game, true).play().outcome, battle::Outcome::Lose);
    game.waitFor("SceneResult");
    game.tap("btn_btn2");
    EXPECT_EQ(game.text("nowPowerNum"), difficulty);

    startBattle(game);
    game.tap("pauseBtn");
    game.tap("restart");
    EXPECT_EQ(game.text("nowPowerNum"), difficulty);
    // Two battles were started, but only the lost one is reported; restarting from the pause menu
    // sends no result.
    EXPECT_THAT(game.network().requests("gameover"), SizeIs(1));
}

} // namespace

} // namespace torvane::dev
