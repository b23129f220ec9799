#include "journeys/battle/BattleJourney.h"
#include "screens/battle/EventDialog.h"

namespace torvane::dev {
namespace {

using battle::Action;
using battle::Outcome;
using BattleScene = BattleJourney;

constexpr catalog::MapId castleLevel{1, 5};
constexpr catalog::MapId holdOutLevel{1, 9};
constexpr catalog::MapId juggernautLevel{1, 12};
constexpr Vec2 rightOfHero{900, 200};
constexpr Vec2 leftOfHero{5, 200};

TEST_F(BattleScene, FoodGrowsAndBuysSoldiersWhoseButtonsCoolDown) {
    // Six soldiers give the buttons 0 to 5, so the fifth is the last one shown and a sixth is
    // missing.
    enter(castleLevel, std::vector<SoldierPair>(6, {"soldier1"}));
    EXPECT_EQ(game.text("foodNum"), "30 / 50");
    EXPECT_EQ(game.text("magicNum"), "0 / 50");
    EXPECT_TRUE(game.isShown("soldierBtn5"));
    EXPECT_FALSE(game.isShown("soldierBtn6"));
    const size_t army = battle().getAllSoldiers().size();
    game.tap("soldierBtn1");
    EXPECT_THAT(battle().getAllSoldiers(), SizeIs(army)) << "dim until the first food comes";

    playTo(800);
    EXPECT_EQ(game.text("foodNum"), "31 / 50");
    game.tap("soldierBtn1");
    // The second tap falls into the cooldown: food drops once by 8, from 31 to 23, and the army
    // grows by one.
    game.tap("soldierBtn1");
    EXPECT_EQ(game.text("foodNum"), "23 / 50");
    EXPECT_THAT(battle().getAllSoldiers(), SizeIs(army + 1));
    EXPECT_TRUE(game.isShown("soldierBtn1.showCd"));
    EXPECT_NEAR(msUntil([&] { return game.isShown("soldierBtn1.shine"); }), 950, twoFramesMs);

    // A gain beyond the limit is cut off: 23 + 99 shows as 50.
    battle().view().collect(battle::SupplyKind::Food, 99);
    EXPECT_EQ(game.text("foodNum"), "50 / 50");
}

TEST_F(BattleScene, ABossSpeaksAndBleedsOnTheScreenAndItsBubbleStaysWithIt) {
    enter(castleLevel);
    battle::Unit& boss = *battleScene(game).field().addEnemy("boss1", hero().x + 700);
    const Group& front = battle().layer(battle::Layer::Front);
    const size_t unspoken = front.numChildren();
    boss.say("bubble_boss1skill_1");
    boss.say("bubble_boss1skill_2");
    EXPECT_EQ(front.numChildren(), unspoken + 1) << "the second replaces the first";

    // The handle turns empty when its node is removed, which is what the last check asks for.
    const Handle<Node> bubble(front.get("bubble"));
    // The distance between bubble and boss must be the same after the hit and the wait, so the
    // bubble follows its speaker.
    const double lead = bubble->x - boss.x;
    boss.damaged({.amount = 9, .isCrit = true});
    game.wait(200);
    EXPECT_GT(bubble->contentBounds().top, 0);
    EXPECT_GT(boss.get("number").contentBounds().top, 0);
    EXPECT_NEAR(bubble->x - boss.x, lead, 0.01);

    // The bubble sits in the front layer and not inside the boss, so it has to be cleared when the
    // boss goes.
    boss.playAction(Action::Die);
    boss.remove();
    game.wait(100);
    EXPECT_FALSE(bubble);
}

/// The hero speaks under the warning strip, which slides in over his head: on a screen of 640 the bubble can rise above
/// the strip, on the taller one it stands past its end.
class WarningOverBubble : public BattleJourney, public testing::WithParamInterface<Vec2> {
protected:
    WarningOverBubble() : BattleJourney(SampleStage::Start, GetParam()) {}
};

TEST_P(WarningOverBubble, TheBubbleKeepsClearOfTheStripAndNearItsSpeaker) {
    enter(castleLevel);
    const Group& front = battle().layer(battle::Layer::Front);
    // Looks the bubble up anew at each call, so the box is the one it has at that moment.
    const auto bubble = [&] { return front.get("bubble").contentBounds(); };
    hero().say("hero1SkillBubble1");
    const Box before = bubble();
    battle().warn("dialog_newMonsters");
    // Lets the strip finish sliding in before its box is taken.
    game.wait(1000);

    const std::vector<Box> strips = eventDialogBoxes(scene().hud());
    const auto crosses = [&](const Box& box) {
        return std::ranges::any_of(strips, [&](const Box& strip) { return !box.intersected(strip).isEmpty(); });
    };
    // Makes sure that there was something to avoid; had no strip come near, the next check would
    // pass for nothing.
    ASSERT_TRUE(crosses(before)) << "a strip comes over the bubble";
    EXPECT_FALSE(crosses(bubble()));
    // It may move by less than its own diagonal, so it cannot dodge the strip by jumping far away.
    EXPECT_LT((bubble().centre() - before.centre()).length(), before.size().length()) << "it stays by its speaker";
}

INSTANTIATE_TEST_SUITE_P(Screens, WarningOverBubble, testing::Values(Vec2(960, 640), Vec2(1024, 768)));

TEST_F(BattleScene, ANewStripTakesItsSlotFromTheOneStillShowingThere) {
    enter(castleLevel);
    Group& hud = scene().hud();
    const auto show = [&](int slot, const std::string& text) {
        showGameEventDialog(game.app().ui, hud, slot, {{text}});
    };
    show(1, "first");
    show(3, "beside");
    game.wait(500);
    // The first strip still shows in slot 1. It must give way, while the one in slot 3 stays as it
    // is.
    show(1, "second");
    game.wait(1000);

    const std::vector<Box> strips = eventDialogBoxes(hud);
    for (size_t i = 0; i < strips.size(); ++i) {
        // Starting at i + 1 compares each pair once and no strip with itself.
        for (size_t j = i + 1; j < strips.size(); ++j) {
            EXPECT_TRUE(strips[i].intersected(strips[j]).isEmpty()) << i << " covers " << j;
        }
    }
    EXPECT_EQ(game.text("dialog1.text"), "second");
    EXPECT_EQ(game.text("dialog3.text"), "beside");
}

TEST_F(BattleScene, OnAnOpenFieldTheArmyWaitsShortOfTheEntranceAndMeetsEachNewcomer) {
    enter(holdOutLevel);
    BattleField& field = scene().field();
    battle::Unit& soldier = *field.addSoldier("soldier1_level60", field.points.enemy - 700);
    playTo(2500);
    // Nobody has come yet, so the soldier must have stopped by itself; otherwise the attack below
    // would not show that it set out to meet the monster.
    ASSERT_TRUE(soldier.isIn(Action::Stand));

    const battle::Unit& monster = *field.addEnemy("monster6_level60");
    game.waitUntil([&] { return soldier.isIn(Action::Attack); }, 3000);
    // The monster is still on the far side, so the soldier met it and did not let it pass.
    EXPECT_GT(monster.x, soldier.x);
}

TEST_F(BattleScene, OnlyASkillThatStartsCostsMagicAndBreaksTheVow) {
    enter(castleLevel);
    // The only mission is a vow to use no magic, so the star count tells whether it still holds: 1
    // while it does, 0 once it is broken.
    battle().missions.initMissions({{.kind = catalog::MissionKind::NoMagic}});
    EXPECT_FALSE(game.isShown("skillBtn2"));
    EXPECT_EQ(game.node("skillBtn1").localToContent(), Vec2(960 - 54, 640 - 95));
    battle().view().collect(battle::SupplyKind::Magic, 12);

    // A stunned hero cannot start a skill, so the tap may cost neither magic nor the star.
    hero().playAction(Action::Stun);
    game.tap("skillBtn1");
    EXPECT_EQ(game.text("magicNum"), "12 / 50");
    EXPECT_EQ(battle().missions.stars(), 1);

    hero().playAction(Action::Stand);
    game.tap("skillBtn1");
    // The skill costs 10, and the 2 that are left do not pay for another, so the button stops
    // shining.
    EXPECT_EQ(game.text("magicNum"), "2 / 50");
    EXPECT_EQ(battle().missions.stars(), 0);
    EXPECT_FALSE(game.isShown("skillBtn1.shine"));
}

TEST_F(BattleScene, TheHeroRunsToTheFingerAndStopsWhereverTheTouchEnds) {
    enter(castleLevel);
    // Switches off the automatic run, so the hero moves by the finger alone.
    game.tap("autoRun");
    EXPECT_FALSE(hero().isAuto);
    EXPECT_FALSE(game.isShown("arrowleft"));

    game.touch(TouchPhase::Began, rightOfHero);
    game.wait(1000);
    // The hero is held at this place on the screen while the camera follows his run.
    EXPECT_NEAR(hero().localToContent().x, 330, 0.01);
    EXPECT_EQ(scene().camera().y, -128);
    EXPECT_TRUE(game.isShown("arrowleft"));
    game.touch(TouchPhase::Moved, leftOfHero);
    EXPECT_EQ(hero().state(), Action::RunBack);

    // Each ending happens where it could go astray: let go over a skill button, let go over a
    // soldier button, or cancelled by the system. The army is counted to show that letting go over
    // a button does not buy.
    const std::pair<TouchPhase, Vec2> endings[] = {{TouchPhase::Ended, game.centreOf("skillBtn1")},
                                                   {TouchPhase::Ended, game.centreOf("soldierBtn1")},
                                                   {TouchPhase::Cancelled, rightOfHero}};
    const size_t army = battle().getAllSoldiers().size();
    for (const auto& [phase, point] : endings) {
        game.touch(TouchPhase::Began, rightOfHero);
        EXPECT_EQ(hero().state(), Action::Run);
        game.touch(phase, point);
        EXPECT_EQ(hero().state(), Action::Stand);
        EXPECT_FALSE(battle().isHeroInControl);
    }
    EXPECT_THAT(battle().getAllSoldiers(), SizeIs(army));
}

TEST_F(BattleScene, APauseFreezesEverythingUntilTheOverlayHasGone) {
    enter(castleLevel);
    playTo(800);
    game.tap("soldierBtn1");
    game.tap("pauseBtn");
    const double x = hero().x;
    // Much longer than the 950 ms of the cooldown, which must still be showing afterwards, with
    // the food at 23 as well.
    game.wait(5000);
    EXPECT_EQ(game.text("foodNum"), "23 / 50");
    EXPECT_TRUE(game.isShown("soldierBtn1.showCd"));
    EXPECT_EQ(hero().x, x);

    const Vec2 resume = game.centreOf("resume");
    // Began and Ended are sent by hand, so the time is measured right from the release. The battle
    // goes on 200 ms later, when the overlay has left.
    game.touch(TouchPhase::Began, resume);
    game.touch(TouchPhase::Ended, resume);
    EXPECT_NEAR(msUntil([&] { return !battle().isPaused(); }), 200, twoFramesMs);
    game.wait(500);
    EXPECT_GT(hero().x, x);
}

TEST_F(BattleScene, LeavingThroughThePauseMenuUploadsNothing) {
    game.gotoScene("SceneLoading", BattleParams{.map = castleLevel});
    game.waitFor("SceneGame");
    game.tap("pauseBtn");
    game.tap("restart");
    // Restart leaves the battle for the scene that was open before it, here the blank one.
    EXPECT_EQ(game.scene(), blankScene);

    enter(castleLevel);
    // Coming back from the background opens the pause menu by itself, so its button can be tapped
    // without pauseBtn.
    suspend();
    game.tap("ScenePauseOverlay.menu");
    // Leaves time for an upload to go out before the log is searched for one.
    game.wait(6000);
    EXPECT_EQ(game.scene(), "SceneMenu");
    EXPECT_THAT(game.network().requests("gameover"), IsEmpty());
}

TEST_F(BattleScene, AWinShowsTheMissionsAndNothingCanTakeTheirPlace) {
    enter(castleLevel);
    // Taken while the button is still in place; after the win the touch is aimed at the bare
    // point.
    const Vec2 pause = game.centreOf("pauseBtn");
    slay(*scene().field().enemyBase);
    // The hero falls after the enemy's castle, and the battle must still count as won: the first
    // outcome stands.
    slay(hero());
    game.tapAt(pause);
    scene().showStory({});
    game.wait(500);
    suspend();
    EXPECT_EQ(game.overlay(), "") << "no pause menu that could abandon the won battle";
    // Half a second has already been waited, so the missions follow about two seconds after the
    // win.
    EXPECT_NEAR(msUntil([&] { return missionCheck.has_value(); }), 1500, twoFramesMs);
    EXPECT_FALSE(game.isShown("grpFront"));
    EXPECT_TRUE(hasHeard("battle_cheer"));
    EXPECT_THAT(missionCheck->achieved, ElementsAre(true, true, true));

    // With the mission check open, a return from the background must not put the pause menu in its
    // place.
    suspend();
    EXPECT_EQ(game.overlay(), "SceneMissionResultOverlay");
    EXPECT_FALSE(story);
}

TEST_F(BattleScene, TwoStoriesOpenedInOneFrameGiveTheHudBackWhenTheyClose) {
    enter(castleLevel);
    scene().showStory({});
    scene().showStory({});
    game.settle();
    EXPECT_FALSE(game.isShown("pauseBtn"));
    // A single close must be enough. If the second story had hidden the HUD on its own account,
    // the parts checked below would stay away and the battle would stay paused.
    game.app().scenes.hideOverlay();
    game.settle();
    EXPECT_EQ(game.overlay(), "");
    EXPECT_FALSE(battle().isPaused());
    for (const char* part : {"pauseBtn", "skillBtn1", "soldierBtn1", "foodNum"}) {
        EXPECT_TRUE(game.isShown(part)) << part;
    }
}

TEST_F(BattleScene, ALossWaitsLongerForAFallenHero) {
    for (const bool doesHeroFall : {true, false}) {
        enter(castleLevel);
        // The cast gives both branches one type, as the conditional needs. Either the hero falls
        // or his castle does, and both lose the battle.
        slay(doesHeroFall ? static_cast<battle::Role&>(hero()) : *scene().field().base);
        EXPECT_NEAR(msUntil([&] { return game.scene() == "SceneResult"; }), doesHeroFall ? 5000 : 3000, twoFramesMs);
        EXPECT_FALSE(result->won);
        EXPECT_EQ(result->mapID, castleLevel);
    }
}

TEST_F(BattleScene, AHoldOutCountsDownTellsItsStoryAndIsWon) {
    enter(holdOutLevel);
    // Hero and castle have to last through the whole hold-out, as the fall of either would end it
    // as a loss.
    hero().defendParam = 0;
    scene().field().base->defendParam = 0;
    EXPECT_FALSE(game.isShown("progress"));
    EXPECT_EQ(game.text("defendPrompt.time1"), "01:15");
    const std::vector<int> waves = battle().waves.getDefendModeWaveTimeTable();
    // The table counts in seconds and the battle in milliseconds. The extra 100 ms put the check
    // just past the first wave.
    playTo(waves[0] * 1000 + 100);
    EXPECT_EQ(game.text("time2"), "00:00");
    game.wait(1000);
    // One second into the gap, the countdown to the next wave is one short of its length: a gap of
    // 20 would read 00:19.
    EXPECT_EQ(game.text("time2"), fmt::format("00:{:02}", waves[1] - waves[0] - 1));

    game.waitFor("SceneStoryOverlay", 75'000);
    // The story must survive a return from the background, without a pause menu in its place.
    suspend();
    EXPECT_EQ(game.overlay(), "SceneStoryOverlay");
    EXPECT_TRUE(battle().isPaused());
    EXPECT_FALSE(game.isShown("pauseBtn")) << "nothing of the HUD shows through the dialogue";
    game.app().scenes.hideOverlay();
    game.settle();
    EXPECT_TRUE(game.isShown("pauseBtn"));

    // 01:15 is 75 seconds, so the prompt has just run out here. The win is not due until about 13
    // seconds later.
    playTo(75'100);
    EXPECT_EQ(game.text("defendPrompt.time1"), "00:00");
    EXPECT_TRUE(hasHeard("battle_ok_change"));
    playTo(88'100);
    EXPECT_EQ(battle().isGameOver(), Outcome::Win);
}

TEST_F(BattleScene, WithoutAnEnemyCastleTheHeroAwaitsTheNextWaveWellInView) {
    enter(holdOutLevel);
    game.waitUntil(
        [&] {
            // The condition also acts: at each check it kills whatever monsters have come, so
            // nothing holds the hero back until 30 seconds have passed.
            std::ranges::for_each(battle().getAllMonsters(), [](battle::Unit* monster) { slay(*monster); });
            return battle().timeMs() > 30'000;
        },
        60'000);
    EXPECT_LT(hero().localToContent().x, game.app().engine.width() - 200);
}

TEST_F(BattleScene, ANewMonsterIsIntroducedAndItsDeathIsShown) {
    enter(juggernautLevel);
    // The battle pauses without a touch, for the introduction of the new monster.
    game.waitUntil([&] { return battle().isPaused(); }, 200);
    game.tapAt(rightOfHero);
    // Neither the early touch nor a return from the background may end the introduction or cover
    // it with the pause menu.
    suspend();
    game.wait(2000);
    EXPECT_TRUE(battle().isPaused()) << "a touch before the text does not count";
    EXPECT_EQ(game.overlay(), "");
    game.tapAt(rightOfHero);
    EXPECT_NEAR(msUntil([&] { return !battle().isPaused(); }), 600, twoFramesMs);

    battle::Unit& boss = *scene().field().addEnemy("monster28_level1", 1500);
    slay(boss);
    game.wait(600);
    // The camera has turned to the place of the death, away from the hero.
    EXPECT_EQ(scene().camera().focusPoint.x, 1500);
    EXPECT_TRUE(game.isShown("bossDieEffect"));
    // Together with the 600 ms above, the missions come five seconds after the blow, against two
    // when the castle falls.
    EXPECT_NEAR(msUntil([&] { return missionCheck.has_value(); }), 4400, twoFramesMs);
}

TEST_F(BattleScene, TheCamerasFocusPointIsABodyOfTheBattleThatStandsAtTheHero) {
    enter(castleLevel);
    // A reference, as the battle is asked about this very node and not about a copy of it.
    const Node& focus = scene().camera().focusPoint;
    EXPECT_TRUE(focus.body);
    EXPECT_TRUE(battle().isFocusPoint(focus));
    EXPECT_EQ(focus.position(), hero().position());
}

TEST_F(BattleScene, TheTowerPushIsWonWhenItsClockRunsOut) {
    enter({catalog::towerPushWorld, 1});
    hero().defendParam = 0;
    EXPECT_EQ(game.text("towerDestroyPrompt.time1"), "04:00");
    // 04:00 is 240 seconds; the two checks stand 100 ms before and after it.
    playTo(239'900);
    EXPECT_FALSE(battle().isGameOver());
    playTo(240'100);
    EXPECT_EQ(battle().isGameOver(), Outcome::Win);
}

TEST_F(BattleScene, TheCastleCallsForHelpOnlyFromFarOutOfView) {
    enter(castleLevel);
    scene().field().base->damaged({.amount = 1});
    EXPECT_FALSE(game.isShown("warning"));
    // Takes the hero far from his castle. settle lets the camera follow before the next hit, since
    // the call depends on what is in view.
    hero().x = 1300;
    game.settle();
    scene().field().base->damaged({.amount = 1});
    game.wait(1000);
    // Comes a second into the warning, which must still last two seconds counted from this hit.
    scene().field().base->damaged({.amount = 1});
    EXPECT_NEAR(msUntil([&] { return !game.isShown("warning"); }), 2000, twoFramesMs);
}

TEST_F(BattleScene, AnExecutionHidesTheControlsUntilTheVictimIsDead) {
    enter(castleLevel);
    // A handle, because the boss may be removed after the execution; the check below accepts a
    // victim that is gone as well as one that is dead.
    const Handle<battle::Unit> boss = scene().field().addEnemy("boss2_level5", hero().x + 400);
    battle().beginExecution(*boss);
    // A touch during the execution must not bring the controls back.
    game.tapAt(leftOfHero);
    EXPECT_FALSE(game.isShown("grpFront"));
    EXPECT_TRUE(game.isShown("executeBackdrop"));

    game.waitUntil([&] { return game.isShown("grpFront"); });
    EXPECT_TRUE(!boss || boss->isDead());
    EXPECT_FALSE(game.isShown("executeBackdrop"));
}

TEST_F(BattleScene, TheEventLendsItsHeroAndHasNoFood) {
    // enter would name SceneGame outright, while this level opens in a scene of its own.
    enterLevel(game, {catalog::eventWorld, 1});
    EXPECT_EQ(game.scene(), "SceneGame_SpecialEvent");
    EXPECT_EQ(hero().name, "hero4");
    EXPECT_TRUE(game.isShown("skillBtn3"));
    EXPECT_FALSE(game.isShown("foodNum"));
}

TEST_F(BattleScene, TheScriptedPlayerWinsTheSameWayForOneSeed) {
    enterLevel(game, castleLevel);
    const BattleReport report = ScriptedPlayer(game).play();
    EXPECT_EQ(report.outcome, Outcome::Win);

    // Built with the same options as the fixture's game, so the two battles start alike.
    Driver twin({.account = SampleStage::Start, .scene = blankScene, .contentSize = {960, 640}});
    enterLevel(twin, castleLevel);
    // Compared exactly, without a tolerance: the same seed must give a battle of the same length.
    EXPECT_EQ(ScriptedPlayer(twin).play().seconds, report.seconds);
}

} // namespace
} // namespace torvane::dev
