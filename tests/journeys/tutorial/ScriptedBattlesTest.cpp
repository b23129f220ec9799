/*
 * Plays the prologue and lesson battles of the first chapter and checks what their scripts must
 * keep to under different dice, early deaths and early touches. The battles are entered from a
 * blank scene, the prologue through enterPrologue and the lessons through enterLevel. The tests
 * then compare the nodes on the screen with the state of the battle itself, reached through
 * battleScene.
 */
#include "catalog/GameData.h"
#include "dev/driver/Pupil.h"
#include "dev/driver/ScriptedPlayer.h"
#include "screens/battle/EventDialog.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane::dev {

namespace {

void enterPrologue(Driver& game) {
    game.gotoScene("SceneGame_Zero", BattleParams{.map = catalog::prologueMap});
}

TEST(Prologue, EndsAfterItsTwoPromptsWhateverTheDice) {
    constexpr uint64_t seeds = 20;
    // Fixed seeds make a failure repeatable, and the trace names the seed that caused it.
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        Driver game({.account = SampleStage::Start, .scene = blankScene, .seed = seed});
        enterPrologue(game);
        EXPECT_EQ(Pupil(game).watchPrologue(), 2);
        EXPECT_EQ(game.scene(), "SceneMenu");
        // The Start account finishes the prologue without reporting a result, unlike the new
        // account in the next test.
        EXPECT_THAT(game.network().requests("gameover"), IsEmpty());
    }
}

TEST(Prologue, OpensTheFirstChapterAndCannotBePaused) {
    Driver game({.account = SampleStage::New, .scene = blankScene});
    // The first report fails and opens a popup. Its button sends the request again, which makes
    // two requests in all.
    game.network().fail("gameover");
    enterPrologue(game);
    game.tap("popup.okBtn");
    EXPECT_THAT(game.network().requests("gameover"), SizeIs(2));
    EXPECT_EQ(game.network().last("gameover").body,
              fmt::format(R"({{"groupId":{},"playerId":{}}})", game.account().groupId, game.account().id));
    EXPECT_TRUE(game.app().serverData.chapter(1));

    game.app().engine.onSystem.emit(SystemEvent::Suspend);
    game.app().engine.onSystem.emit(SystemEvent::Resume);
    game.wait(6000);
    // An empty overlay after suspending and resuming shows that no pause screen was opened.
    EXPECT_EQ(game.overlay(), "");
    game.waitFor("SceneStoryOverlay", 1000);
    game.tap("skipBtn.yellowBtn");
    game.waitUntil([&game] { return game.isShown("pointer"); });
    EXPECT_EQ(game.text("magicNum"), "50 / 50");
}

TEST(Prologue, ItsHeroesStripsNeverCoverEachOther) {
    Driver game({.account = SampleStage::Start, .scene = blankScene});
    enterPrologue(game);
    size_t mostStrips = 0;
    Pupil(game).watchPrologue([&] {
        // The watch ends in the main menu, so the callback can run when there is no prologue
        // battle to ask for its strips.
        if (game.scene() != "SceneGame_Zero") {
            return;
        }
        const std::vector<Box> strips = eventDialogBoxes(battleScene(game).hud());
        mostStrips = std::max(mostStrips, strips.size());
        for (size_t i = 0; i < strips.size(); ++i) {
            // Starting at i + 1 compares each pair once: three strips give 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < strips.size(); ++j) {
                EXPECT_TRUE(strips[i].intersected(strips[j]).isEmpty()) << game.app().engine.timeMs();
            }
        }
    });
    // Without a single strip the loops above would pass while checking nothing.
    EXPECT_GE(mostStrips, 1);
}

TEST(Prologue, AnEarlyExecutePromptCannotHideTheSkillPointer) {
    Driver game({.account = SampleStage::Start, .scene = blankScene});
    enterPrologue(game);
    game.waitFor("SceneStoryOverlay");
    game.tap("skipBtn.yellowBtn");
    battle::Unit& knight = *battleScene(game).battle().getAllMonsters().front();
    // The condition also acts. It puts the knight back at the execute threshold on each check, so
    // that the prompt is already up when the skill pointer arrives, however the fight has changed
    // his health in between.
    game.waitUntil([&] {
        knight.hp = knight.maxHp() * catalog::executePer;
        knight.defendParam = 0;
        return game.isShown("pointer");
    });
    ASSERT_TRUE(game.isShown("executeGuidance"));
    game.tapAt(game.node("executeGuidance.mainPoint").localToContent());
    EXPECT_TRUE(game.isShown("pointer"));
}

TEST(TutorialBattles, OneTouchResumesTheFirstBattleAndSendsASoldier) {
    // On the button, and on the pointer's circle below it, which reaches past the button.
    for (const Vec2 offset : {Vec2(0, 0), Vec2(0, 80)}) {
        SCOPED_TRACE(offset.y);
        Driver game({.account = SampleStage::Start, .scene = blankScene});
        enterLevel(game, {1, 1});
        game.wait(5000);
        OriginalSceneGame& scene = battleScene(game);
        // Five seconds have been waited but the battle's own clock stands at about 1.5, within a
        // frame, so the lesson is holding the battle.
        EXPECT_NEAR(scene.battle().timeMs(), 1500, Engine::frameMs);
        const int food = scene.hud().foodPanel->food.value();
        // Only the beginning of a touch is sent. Resuming the battle and paying 8 food must both
        // follow from it, without a release.
        game.touch(TouchPhase::Began, game.node("soldierBtn1").localToContent() + offset);
        EXPECT_FALSE(scene.battle().isPaused());
        EXPECT_EQ(scene.hud().foodPanel->food.value(), food - 8);
    }
}

TEST(TutorialBattles, EachLessonHandsTheBattleOverEvenWhenItsSoldiersFallEarly) {
    for (const int level : {2, 3, 10}) {
        for (const bool fallsEarly : {false, true}) {
            SCOPED_TRACE(fmt::format("Level {}, falls early: {}", level, fallsEarly));
            Driver game({.account = SampleStage::Start, .scene = blankScene});
            enterLevel(game, {1, level});
            OriginalSceneGame& scene = battleScene(game);
            game.wait(3000);
            EXPECT_TRUE(game.isShown("guidanceText"));
            // The soldier button is hidden during the lesson, so its return below marks the moment
            // when the battle is handed over.
            EXPECT_FALSE(game.isShown("soldierBtn1"));
            if (fallsEarly) {
                // Strikes down the last soldier in the list while the lesson is still running, so
                // that its script has to go on without him.
                scene.battle().getAllSoldiers().back()->damaged({.amount = 1e6});
            }
            // Sooner than any step would give up waiting.
            game.waitUntil([&game] { return game.isShown("soldierBtn1"); }, 30'000);
            EXPECT_FALSE(game.isShown("guidanceText"));
            EXPECT_FALSE(scene.control().heroControlLimit);
            // A win by the scripted player shows that the battle can really be played on after the
            // lesson, not just that the buttons are back.
            EXPECT_EQ(ScriptedPlayer(game).play().outcome, battle::Outcome::Win);
        }
    }
}

} // namespace

} // namespace torvane::dev
