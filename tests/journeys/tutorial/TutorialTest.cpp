/*
 * Runs a new player's tutorial through the Driver, with a Pupil that waits for the spotlight and
 * presses what it points at. The Tutorial fixture logs a fresh account in before each test, and
 * many tests reach their starting point by following a sum of stageLengths, so these counts must
 * match the game's steps. Some tests check progress: what is stored after a stage, and what
 * remains after a quit, a lost battle or a failed request. Others check the spotlight itself:
 * where the hand stands, which touches count and how a control is brought into view.
 */
#include <numeric>

#include "dev/driver/Pupil.h"
#include "dev/driver/ScriptedPlayer.h"
#include "screens/battle/OriginalSceneGame.h"
#include "screens/tutorial/HelpSteps.h"
#include "shell/Panorama.h"
#include "shell/params/MenuLoadingParams.h"

namespace torvane::dev {

namespace {

// The presses in each of the three stages, 53 in all, with stage n at index n - 1. Adding or
// removing a step in the game shifts the tests that count their way to a later screen.
constexpr int stageLengths[] = {17, 15, 21};
/// A drag that lasts well beyond the next step's coming.
constexpr int dragFrames = 40;

bool isWhollyOnTheScreen(const Driver& game, const Node& node) {
    const Box screen = Box::around(game.app().engine.centre(), game.app().engine.size());
    // Clipping to the screen leaves the bounds unchanged only if no part of the node lies outside.
    return screen.intersected(node.contentBounds()) == node.contentBounds();
}

// Climbs from parent to parent until one is a ScrollView. The node must lie inside one, as the
// climb has no other end.
ScrollView& nearestScrollView(const Node& node) {
    Group* above = node.parent();
    while (!dynamic_cast<ScrollView*>(above)) {
        above = above->parent();
    }
    return dynamic_cast<ScrollView&>(*above);
}

class Tutorial : public testing::Test {
protected:
    // The members below are ready by the time this body runs, so the login can already use the
    // game and the pupil.
    Tutorial() { pupil.logIn(); }

    // The account and its progress outlive the restart; what is shown after the new login comes
    // from what was stored.
    void quitAndReturn() {
        game.restart();
        pupil.logIn();
    }
    const std::string& says(std::string_view key) const { return game.app().language[key]; }
    bool isWhollyOnTheScreen(const Node& node) const { return dev::isWhollyOnTheScreen(game, node); }

    // Must stay declared before the pupil, which is constructed from it.
    Driver game{{.account = {}}};
    Pupil pupil{game};
};

TEST_F(Tutorial, LeadsANewPlayerFromTheLoginToTheTaskBoard) {
    EXPECT_EQ(pupil.awaitStep(), says("helpStep1"));
    pupil.follow(4);
    // The stage's number is appended to this text, so the second stage ends its sentence with 2.
    EXPECT_EQ(pupil.awaitStep(), says("helpStep4") + "1");
    // Four steps are already done, which leaves 13 of the 17.
    pupil.follow(stageLengths[0] - 4);
    EXPECT_THAT(game.network().last("users/").body, HasSubstr(R"("helpStep":2,"isHelp":true)"));
    EXPECT_EQ(game.stored().heroes.front().level, 2);
    EXPECT_EQ(game.stored().soldiers.find(1)->level, 2);

    pupil.follow(stageLengths[1]);
    EXPECT_EQ(game.stored().general.helpStep, 3);

    // Stops before the last press, so that the log can be cleared and the failure set up for
    // exactly the request which that press sends.
    pupil.follow(stageLengths[2] - 1);
    pupil.awaitStep();
    game.network().clearLog();
    game.network().fail("guide/");
    pupil.follow();
    game.tap("popup.okBtn");
    // The first request fails and the popup's button sends it again. Only after the second does
    // the tutorial end, with a single request for "/all".
    EXPECT_THAT(game.network().requests("guide/"), SizeIs(2));
    EXPECT_THAT(game.network().requests("/all"), SizeIs(1));
    EXPECT_FALSE(pupil.isPointedAt());
    EXPECT_FALSE(game.app().help.isHelp());

    const server::Player player = game.stored();
    EXPECT_FALSE(player.general.isHelp);
    EXPECT_EQ(player.general.sevenDay, 1);
    EXPECT_EQ(player.heroes.front().soulLevel, 2);
    EXPECT_EQ(player.general.castleLevel(1), 2);
    EXPECT_EQ(player.general.castleLevel(10), 2);
}

TEST_F(Tutorial, AStageIsPlayedAgainWithItsGiftsAfterAQuit) {
    // Coming back to stage 2 after a quit puts two steps in front of the stage's own, to lead the
    // player from the menu back to where it begins.
    constexpr int resumeSteps = 2;
    constexpr int throughTheDraw = 8;
    constexpr int throughTheClaim = 9;
    pupil.follow(3);
    quitAndReturn();
    // The three steps made before the quit do not count. All 17 of stage 1 are followed again, and
    // then 8 of stage 2.
    pupil.follow(stageLengths[0] + throughTheDraw);

    // A second load in one run must not add the way to the map a second time.
    quitAndReturn();
    game.app().help.getServerHelp();
    EXPECT_EQ(pupil.awaitStep(), says("helpStep2"));
    pupil.follow(resumeSteps);
    EXPECT_EQ(pupil.awaitStep(), says("helpStep4") + "2");
    pupil.follow(stageLengths[1] + throughTheClaim);

    quitAndReturn();
    // Exactly 21 steps: stage 3 starts over although 9 of its steps were done, and it needs no
    // additional ones after a quit.
    EXPECT_EQ(pupil.finishTutorial(), stageLengths[2]);
    EXPECT_FALSE(game.stored().general.isHelp);
}

TEST_F(Tutorial, ALostBattleIsOfferedAgainWithoutAdvancing) {
    pupil.follow(7);
    // The condition also acts: it taps any overlay on the way to the battle, such as a story,
    // until the battle scene is reached.
    game.waitUntil([this] {
        if (!game.overlay().empty()) {
            game.tapAt(game.app().engine.centre());
        }
        return game.scene() == "SceneGame_T0";
    });
    ScriptedPlayer(game).play(3);
    game.network().delay("gameover", 300);
    battleScene(game).battle().endGame(battle::Outcome::Lose);
    EXPECT_EQ(pupil.awaitStep(), says("helpStep21"));
    pupil.follow();
    game.tap("btn_playBtn");
    pupil.follow();
    // The pointer led back into a battle, and the text there shows that the defeat has not moved
    // the tutorial on.
    EXPECT_EQ(pupil.awaitStep(), says("helpStep7"));
}

TEST_F(Tutorial, AGiftThatWasTakenEarlyIsNotWaitedFor) {
    constexpr int stepsToBothGifts = 4;
    constexpr int throughTheWin = 5;
    pupil.follow(stageLengths[0] + throughTheWin);

    // As a player may, whom nothing holds after a lost battle.
    game.app().api.awardShop.updateAwardShop(protocol::DrawType::DiamondOnce, true, "early").send();
    // Lets the reply to the draw arrive before the seven-day gift is claimed.
    game.settle();
    game.app().api.users.signSeven().send();
    game.settle();
    // 10 steps of stage 2 and 21 of stage 3 would remain. The 4 that lead to the two gifts fall
    // away, so 27 are followed.
    EXPECT_EQ(pupil.finishTutorial(), stageLengths[1] - throughTheWin + stageLengths[2] - stepsToBothGifts);
    EXPECT_FALSE(game.stored().general.isHelp);
}

TEST_F(Tutorial, OnlyATouchThatEndsOnTheControlCounts) {
    pupil.awaitStep();
    const Vec2 control = game.node("spotlight.pointer").localToContent();
    // The hand's lower right stands beside the button.
    const Box hand = game.node("spotlight.pointer.hand").contentBounds();
    // A quarter of the size right of and below the centre, which is still on the hand's box. The
    // assertion below makes sure that this point is off the button.
    const Vec2 onTheHand = hand.centre() + Vec2(hand.width(), hand.height()) * 0.25;
    ASSERT_FALSE(game.app().help.findBtn("playBtn")->node->contentBounds().contains(onTheHand));
    const Vec2 mail = game.centreOf("left.mail");
    for (const Vec2 beside : {onTheHand, mail}) {
        // The track is emptied first, so that finding "loop" on it afterwards proves that this
        // touch started the hint again.
        game.node<Skeleton>("spotlight.hint").clearTrack(0);
        game.tapAt(beside);
        ASSERT_TRUE(pupil.isPointedAt());
        EXPECT_EQ(game.node<Skeleton>("spotlight.hint").currentAnimation(0), "loop");
    }
    game.wait(1000);
    EXPECT_EQ(game.scene(), "SceneMenu");
    // A touch that begins on the control but ends elsewhere does nothing, whereas the reverse drag
    // below opens the chapter.
    game.drag(control, mail);
    game.wait(1000);
    EXPECT_EQ(game.scene(), "SceneMenu");
    game.drag(mail, control);
    game.waitFor("SceneChapter");
    EXPECT_EQ(pupil.awaitStep(), "");
    EXPECT_FALSE(game.isShown("spotlight.guide"));
}

TEST_F(Tutorial, AnOverlayOverTheControlTakesNoTouchAndTheControlIsStillPressed) {
    pupil.awaitStep();
    // As the level-up board comes over a screen, and closes at any touch that reaches it.
    game.showOverlay("ScenePlayerUp");
    game.wait(1000);
    ASSERT_TRUE(pupil.isPointedAt());
    // This point is off the control. The overlay would close if the touch reached it, so its
    // staying open shows that the spotlight kept the touch.
    game.tapAt(game.centreOf("left.mail"));
    EXPECT_EQ(game.overlay(), "ScenePlayerUp");
    EXPECT_EQ(game.node<Skeleton>("spotlight.hint").currentAnimation(0), "loop");
    pupil.follow();
    game.waitFor("SceneChapter");
}

TEST_F(Tutorial, TheControlIsMeasuredOnceWhenTheSpotlightIsPlaced) {
    pupil.awaitStep();
    Node& control = *game.app().help.findBtn("playBtn")->node;
    const Vec2 placed = control.contentBounds().centre();
    const Vec2 hand = game.node("spotlight.pointer.hand").localToContent();
    // Two widths to the left, so that the new bounds and the old do not overlap and a tap can hit
    // only one of them.
    control.x -= 2 * control.contentBounds().width();
    game.wait(1000);
    EXPECT_EQ(game.node("spotlight.pointer.hand").localToContent(), hand);
    game.tapAt(control.contentBounds().centre());
    game.wait(1000);
    EXPECT_EQ(game.scene(), "SceneMenu");
    // The place measured at the start still presses the control, although the control itself has
    // moved away.
    game.tapAt(placed);
    game.waitFor("SceneChapter");
}

TEST_F(Tutorial, OnlyAControlThatIsNotWhollyOnTheScreenIsBroughtIntoViewByItsPanorama) {
    pupil.awaitStep();
    Help& help = game.app().help;
    Node& building = *help.findBtn("playBtn")->node;
    auto& panorama = nearestScrollView(building);
    struct Case {
        double scrolledBy;
        bool isMoved;
    };
    // A shift of 40 leaves the building wholly visible, so the panorama must stay put. Its left
    // limit pushes the building at least partly off the screen, so it must be scrolled back.
    for (const Case scroll : {Case{-40, false}, Case{panorama.limits().left, true}}) {
        SCOPED_TRACE(scroll.scrolledBy);
        panorama.scrollTo({scroll.scrolledBy, 0});
        game.settle();
        const Vec2 scrolled = panorama.contentPosition();
        ASSERT_EQ(isWhollyOnTheScreen(building), !scroll.isMoved);

        // Registers the control again and points at it anew, because a spotlight that is already
        // placed does not measure its control a second time.
        help.deleteBtns();
        help.addBtn(building, "playBtn", {});
        help.other("playBtn");
        game.wait(1000);
        ASSERT_TRUE(pupil.isPointedAt());
        EXPECT_EQ(panorama.contentPosition() != scrolled, scroll.isMoved);
        EXPECT_TRUE(isWhollyOnTheScreen(building));
        // The hand stands 50 right of and below the control's centre, which proves that it was
        // placed after the scrolling and not before.
        EXPECT_EQ(pupil.handFromCentreOf("playBtn"), Vec2(50, 50));
    }
}

TEST(TutorialDrag, AMenuDraggedAsItArrivesStillShowsTheNextControl) {
    // All 17 steps of stage 1 and 4 of stage 2, which is 21.
    constexpr int toTheResultsMenuButton = stageLengths[0] + 4;
    constexpr Vec2 from{1000, 300};
    constexpr Vec2 to{200, 300};
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld ? "held through the step" : "let go before the step");
        Driver game({.account = {}});
        Pupil pupil(game);
        pupil.logIn();
        pupil.follow(toTheResultsMenuButton);
        pupil.awaitStep();
        game.tapAt(game.node("spotlight.pointer").localToContent());
        ASSERT_EQ(game.scene(), "SceneMenu");
        // The drag has to start before the next step is shown, or the arrival of the step during a
        // drag would not be tested.
        ASSERT_FALSE(pupil.isPointedAt());

        // Right to left while the buildings come in, and on beyond the step for a finger that stays down.
        game.touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= dragFrames; ++frame) {
            // The finger covers 800 points in 40 frames, 20 to the left in each: 1000, 980, 960
            // and so on to 200.
            game.touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(frame) / dragFrames));
            game.wait(Engine::frameMs);
            // A finger that is not held lifts as soon as the pointer appears; a held one goes on
            // through the remaining frames.
            if (pupil.isPointedAt() && !isHeld) {
                break;
            }
        }
        game.touch(TouchPhase::Ended, to);
        game.wait(1000);
        ASSERT_TRUE(pupil.isPointedAt());
        EXPECT_TRUE(isWhollyOnTheScreen(game, *game.app().help.findBtn("luckdrawBtn")->node));
        EXPECT_EQ(pupil.handFromCentreOf("luckdrawBtn"), Vec2(50, 50));
        pupil.follow();
        game.waitFor("SceneLuckdraw");
    }
}

TEST_F(Tutorial, AHeroScrolledOffItsListIsBroughtBackIntoView) {
    while (game.scene() != "SceneHero") {
        pupil.follow();
    }
    pupil.awaitStep();
    Help& help = game.app().help;
    // Copied, because the registered controls are deleted below while the node and its handler are
    // needed to add this one again.
    const HelpControl hero = *help.findBtn("hero1");
    ScrollView& list = nearestScrollView(*hero.node);
    // The list must be an ordinary scroll view, since panoramas are covered by the tests above.
    ASSERT_EQ(dynamic_cast<Panorama*>(&list), nullptr);
    list.scrollTo({list.limits().left, 0});
    game.settle();
    ASSERT_FALSE(isWhollyOnTheScreen(*hero.node));

    // As when the step is shown again on the same screen.
    help.deleteBtns();
    help.addBtn(*hero.node, "hero1", hero.handler);
    // Passes the real handler on, as the step is pressed at the end and has to open the hero's
    // details.
    help.init();
    game.wait(1000);
    ASSERT_TRUE(pupil.isPointedAt());
    EXPECT_TRUE(isWhollyOnTheScreen(*hero.node));
    EXPECT_EQ(pupil.handFromCentreOf("hero1"), Vec2(50, 50));
    pupil.follow();
    game.waitFor("SceneHeroDetail");
}

TEST_F(Tutorial, APopupThatOpensDuringAStepLiesAboveTheSpotlightAndStaysUsable) {
    constexpr int throughTheHeroList = 12;
    // 17, 15 and 12 steps, so 44 presses lead to the control that opens the popup.
    pupil.follow(stageLengths[0] + stageLengths[1] + throughTheHeroList);
    pupil.awaitStep();
    game.tapAt(game.node("spotlight.pointer").localToContent());
    game.waitUntil([this] { return game.app().popups.getIsDisplay() != nullptr; });
    game.wait(1000);
    EXPECT_TRUE(pupil.isPointedAt());
    // Kept to show that closing the popup neither advances the tutorial nor sets it back.
    const size_t underThePopup = game.app().help.progress.step;

    game.tap("popup.okBtn");
    game.wait(1000);
    EXPECT_EQ(game.app().popups.getIsDisplay(), nullptr);
    EXPECT_TRUE(pupil.isPointedAt());
    EXPECT_EQ(game.app().help.progress.step, underThePopup);
}

TEST_F(Tutorial, TheGuideSpeaksWithItsOwnFigureAlsoAtTheSevenDayBoardWithItsOwl) {
    constexpr int throughTheClaim = 10;
    pupil.follow(stageLengths[0] + stageLengths[1] + throughTheClaim);
    EXPECT_EQ(pupil.awaitStep(), says("helpStep8"));
    ASSERT_EQ(game.overlay(), "SceneSevenDayOverlay");
    EXPECT_TRUE(game.isShown("spotlight.textBox.text"));
    EXPECT_TRUE(game.isShown("renwu"));
    EXPECT_TRUE(game.isShown("spotlight.textBox.guide"));
}

TEST_F(Tutorial, TheGuideKeepsTheFontOfTheStartAfterASwitchOfLanguage) {
    pupil.awaitStep();
    // A copy of the name, as the switch of language changes what font() gives.
    const std::string atStart = game.app().ui.font();
    game.app().setLanguage(ui::traditionalChinese);
    ASSERT_NE(game.app().ui.font(), atStart);
    // As the options do.
    game.gotoScene("SceneMenuLoading", MenuLoadingParams{});
    // The text is looked up after the switch, so the words are expected in the new language while
    // the font stays the old one.
    EXPECT_EQ(pupil.awaitStep(), says("helpStep1"));
    EXPECT_EQ(game.node<ui::Label>("spotlight.textBox.text").style.font, atStart);
}

TEST_F(Tutorial, TheWordsStandAtTheCentreOfTheirBoardWithTheFigureAboveThem) {
    constexpr Vec2 boardMargin{50, 30};
    constexpr double figureAboveText = 20;
    pupil.awaitStep();
    const auto& text = game.node<ui::Label>("spotlight.textBox.text");
    const Vec2 box = game.node("spotlight.textBox").localToContent();
    EXPECT_EQ(text.contentBounds().centre(), box + ui::fontOffset);
    // The board grows with its words: a text of 200 by 40 needs a board of 250 by 70.
    EXPECT_EQ(game.node("spotlight.textBox.board").contentBounds().size(), text.contentBounds().size() + boardMargin);
    EXPECT_EQ(game.node("spotlight.textBox.guide").localToContent().y, text.contentBounds().top - figureAboveText);
}

TEST_F(Tutorial, TheHandStandsBesideTheCentreOfEachControl) {
    // The centre is measured as the spotlight is placed. A red dot that a reply puts on the control afterwards widens
    // its bounds by a few points.
    constexpr double laterBadgeShift = 4;
    // A reference, so that the loop sees the stage and step move on with each press.
    const HelpProgress& progress = game.app().help.progress;
    while (game.app().help.isHelp()) {
        pupil.awaitStep();
        const HelpStep& step = stageSteps(progress.stage, progress.isResumed)[progress.step];
        // A step's key is a variant, and each kind it can hold is formatted to the name under
        // which the control is registered.
        const std::string key = std::visit([](auto key) { return fmt::to_string(key); }, step.key);
        SCOPED_TRACE(fmt::format("{} in {}", key, game.scene()));
        const Vec2 mark = game.node("spotlight.pointer").localToContent();
        // Exact against the spotlight's own mark. Against the control itself, the next check
        // allows for a badge that has come since.
        EXPECT_EQ(game.node("spotlight.pointer.hand").localToContent() - mark, Vec2(50, 50));
        EXPECT_LT((pupil.handFromCentreOf(key) - Vec2(50, 50)).length(), laterBadgeShift);
        pupil.follow();
    }
}

/// Quits after each step of one stage in turn, and logs in again.
class QuitAtEveryStep : public testing::TestWithParam<int> {};

TEST_P(QuitAtEveryStep, StillLetsTheTutorialFinish) {
    const int stage = GetParam();
    Driver game({.account = {}});
    Pupil pupil(game);
    pupil.logIn();
    // Sums the stages before this one: 0 steps for stage 1, 17 for stage 2 and 32 for stage 3.
    pupil.follow(std::accumulate(std::begin(stageLengths), std::begin(stageLengths) + stage - 1, 0));
    ASSERT_EQ(game.app().help.progress.stage, stage);
    // Each pass follows one step more than the last before it quits, so the quit falls after the
    // first step, then after the second, and so on. It ends when the steps carry over into the
    // next stage or, in stage 3, when the tutorial is finished.
    for (int steps = 1; game.app().help.progress.stage == stage && game.app().help.isHelp(); ++steps) {
        pupil.follow(steps);
        game.restart();
        pupil.logIn();
    }
    // Plays whatever is left after the last quit; for stage 3 the tutorial may already be over at
    // this point.
    pupil.finishTutorial();
    EXPECT_FALSE(game.stored().general.isHelp);
    EXPECT_EQ(game.stored().general.castleLevel(10), 2);
}

INSTANTIATE_TEST_SUITE_P(EachStage, QuitAtEveryStep, testing::Values(1, 2, 3));

} // namespace

} // namespace torvane::dev
