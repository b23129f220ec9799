/*
 * Plays the way from the chapter panorama through a chapter's map to the briefing of a level.
 * Progress is set on the server before the scene opens, so what is locked, opened or hidden
 * follows from that data as it does in play. The tests check which taps lead on, where the
 * scrolling views come to rest at several screen sizes, and that a chest or a chapter opened once
 * keeps its state.
 */
#include "engine/ScrollView.h"
#include "journeys/Journey.h"
#include "shell/params/HomeParams.h"

namespace torvane::dev {

namespace {

// Starts from the early sample account and raises it to the level on the server before the chapter
// scene is built, so the scene meets the progress as already made.
DriverOptions reaching(catalog::MapId level) {
    return {.account = SampleStage::Start,
            .prepare = [level](server::Player& player) { server::reachLevel(player, level); },
            .scene = "SceneChapter"};
}

// Zero at the picture's left edge and negative once the view has moved to the right.
double scrolled(Driver& game) {
    return game.node<ScrollView>("panorama").contentPosition().x;
}

/// The view rests past the picture's left edge, but no further than keeps the prologue's plate whole on the screen.
void expectResting(Driver& game, Vec2 screen) {
    EXPECT_LT(scrolled(game), 0) << screen.x;
    const Box plate = game.node("chapter0.caption").contentBounds();
    const Box canvas{.right = screen.x, .bottom = screen.y};
    // Two opposite corners are enough: if both lie in the rectangle of the screen, the whole plate
    // does.
    EXPECT_TRUE(canvas.contains({plate.left, plate.top}) && canvas.contains({plate.right, plate.bottom})) << screen.x;
}

} // namespace

TEST(Chapters, ANewChapterUnlocksButKeepsItsLevelGate) {
    Driver game(reaching({2, 1}));
    // The first tap on the newly reached chapter plays its unlocking, so the name appears only
    // after the wait. The level gate is not mentioned until the chapter is tapped again.
    game.tap("chapter2.zj_1");
    EXPECT_FALSE(game.isShown("chapter2.num"));
    game.wait(2000);
    EXPECT_EQ(game.text("chapter2.num"), "Frostfang Pass");
    EXPECT_THAT(game.texts(), Not(Contains("Opens at level 6")));

    // Chapter 3 has not been reached, and chapter 2 is unlocked but still asks for level 6.
    // Neither tap may leave the scene, while chapter 1 then opens its map.
    for (const char* shut : {"chapter3.zj_1", "chapter2.zj_1"}) {
        game.tap(shut);
        game.wait(500);
        EXPECT_EQ(game.scene(), "SceneChapter");
    }
    EXPECT_THAT(game.texts(), Contains("Opens at level 6"));
    game.tap("chapter1.zj_1");
    game.waitFor("SceneMap");
}

TEST(Chapters, MissingProgressIsFetched) {
    Driver game;
    // Emptying the client's copy forces the scene to ask the server. The failed request brings the
    // popup and leaves the landmark out; its button asks again, and that second request gets
    // through.
    game.app().serverData.map.clear();
    game.network().fail("map/");
    game.gotoScene("SceneChapter");
    EXPECT_FALSE(game.isShown("landmark"));
    game.tap("popup.okBtn");
    EXPECT_TRUE(game.isShown("chapter2.num"));
    expectResting(game, DriverOptions().contentSize);
}

TEST(Chapters, TheViewRestsWhereThePrologueKeepsItsName) {
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{960, 640}, Vec2{1024, 768}}) {
        Driver game({.scene = "SceneChapter", .contentSize = size});
        expectResting(game, size);
        // The drag covers the screen's width less 20 points, enough to reach the end from the left
        // edge: at a width of 960 it moves 940, and 920 are needed.
        game.drag({size.x - 10, size.y / 2}, {10, size.y / 2});
        game.wait(2000);
        // The picture is 1880 points wide and its right edge may not come inside the screen's. A
        // width of 1136 therefore stops at -744, and 960 at -920.
        EXPECT_EQ(scrolled(game), size.x - 1880) << size.x;
    }
}

TEST(ChapterMap, ShowsTheProgressAndOpensOnlyReachedLevels) {
    Driver game(reaching({1, 6}));
    game.gotoScene("SceneMap", MapParams{1});
    game.wait(1000);
    EXPECT_TRUE(game.isShown("point5.slot3.star"));
    EXPECT_TRUE(game.isShown("point7.game_lock"));
    EXPECT_TRUE(game.isShown("cloud_7"));
    // A touch at the place of the locked level, not on a named button, so whatever lies there
    // receives it. Neither this nor the refused elite switch may open an overlay.
    game.tapAt(game.centreOf("point7"));
    game.tap("elite");
    EXPECT_THAT(game.texts(), Contains(game.app().language["eliteMustPlay"]));
    EXPECT_EQ(game.overlay(), "");

    game.tap("point6.game_on");
    game.waitFor("SceneMapOverlay");
    EXPECT_EQ(game.text("bg.title"), "Greenmarch 1-6");
    game.tap("btn_go");
    EXPECT_EQ(game.scene(), "ScenePrepare");
}

TEST(ChapterMap, ATouchStopsTheScrollToTheNextLevel) {
    Driver game(reaching({1, 17}));
    game.gotoScene("SceneMap", MapParams{1});
    // By now the map is scrolling by itself towards level 17. The touch has to fall during that
    // movement, or there would be nothing to stop.
    game.wait(1500);
    game.tapAt({500, 120});
    const double stoppedAt = scrolled(game);
    game.wait(500);
    // Shows that the scroll had begun; without it, a map that never moved would also pass the
    // comparison below.
    EXPECT_LT(stoppedAt, 0);
    EXPECT_EQ(scrolled(game), stoppedAt);
    game.tap("point9.game_off");
    EXPECT_EQ(game.overlay(), "SceneMapOverlay");
}

TEST(ChapterMap, AnEarnedChestOpensOnce) {
    Driver game(reaching({1, 7}));
    const int diamonds = game.stored().general.diamonds;
    game.gotoScene("SceneMap", MapParams{1});
    game.wait(1000);
    // Level 7 is the next to play, so its chest is not earned yet and the tap must do nothing. The
    // bag of level 2 is earned, but it is tapped while the chest of level 4 is opening, so that
    // tap is dropped too.
    game.tapAt(game.centreOf("map_qiandai_7"));
    game.tap("map_baoxiang_4");
    game.tap("map_qiandai_2");
    game.waitFor("box_rewards");
    // One request for three taps, and its address names section 4.
    EXPECT_THAT(game.network().requests("/open?"), SizeIs(1));
    EXPECT_THAT(game.network().last("/open?").url, HasSubstr("iscoin=false&chapter=1&section=4"));

    game.tapAt({568, 320});
    EXPECT_EQ(game.stored().general.diamonds, diamonds + 20);
    // Leaving and coming back builds the map from the stored progress: the opened chest stays
    // away, and the bag is still there to be opened.
    game.gotoScene("SceneChapter");
    game.gotoScene("SceneMap", MapParams{1});
    EXPECT_FALSE(game.isShown("map_baoxiang_4"));
    EXPECT_TRUE(game.isShown("map_qiandai_2"));
}

TEST(ChapterMap, TheLevelBriefingClearsTheMenuButtonAtEverySize) {
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{960, 640}, Vec2{1024, 768}}) {
        for (const bool isElite : {false, true}) {
            Driver game({.contentSize = size});
            game.gotoScene("SceneMap", MapParams{1});
            game.showOverlay("SceneMapOverlay", LevelParams{{1, 4}, isElite});
            // The menu button lies over the briefing, so any overlap would cover a part or take
            // its touches. Both modes are measured, at three screen sizes.
            const Box toggle = game.node("btnsBtn").contentBounds();
            for (const char* part : {"bg.dayBg", "buttons.btn_more", "drops"}) {
                EXPECT_TRUE(game.node(part).contentBounds().intersected(toggle).isEmpty()) << size.x << " " << part;
            }
        }
    }
}

TEST(ChapterMap, TheEliteModeHasItsOwnProgressAndNoCages) {
    Driver game;
    game.gotoScene("SceneMap", MapParams{1});
    EXPECT_TRUE(game.isShown("map_longzi_2"));
    game.tap("elite");
    EXPECT_FALSE(game.isShown("map_longzi_2"));
    // The mode is kept in the choice that the scenes share, which is how the briefing opened next
    // knows that it is for an elite level.
    EXPECT_TRUE(game.app().scenes.chosen.isElite);
    // Level 7 can be played in elite mode because that mode counts its own progress. Its briefing
    // asks for 12 action points and offers no sweep of ten.
    game.tap("point7.game_on");
    game.waitFor("SceneMapOverlay");
    EXPECT_EQ(game.text("costAction.label1"), "12");
    EXPECT_FALSE(game.isShown("btn_sweep10"));
}

} // namespace torvane::dev
