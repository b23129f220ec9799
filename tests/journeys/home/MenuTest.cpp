/*
 * Looks at the home menu as a player meets it: buildings on layers that scroll at different
 * speeds, captions that must stay readable, and badges that follow the server's list of changes.
 * Closing an overlay makes the menu ask for those changes again, and several tests use this as
 * their refresh. Most layout checks run at three screen sizes with a new game for each. The last
 * tests switch the language from the options overlay, which builds the menu again.
 */
#include "engine/ScrollView.h"
#include "engine/Shapes.h"
#include "journeys/Journey.h"

namespace torvane::dev {

namespace {

/// Until the buildings stand, or a pressed one has acted.
constexpr double animationMs = 800;
// Bounds the positions tried in the sweep over the side buttons.
constexpr double panoramaWidth = 1600;

// A badge is a child named "tips", present only while there is something to tell. The host itself
// must exist.
bool hasBadge(Driver& game, const std::string& host) {
    return game.node<Group>(host).find("tips") != nullptr;
}

// Makes the menu refresh: once the overlay is gone it asks for /changes again. An answer or
// failure meant for that request has to be set up before this call.
void closeAnOverlay(Driver& game) {
    game.showOverlay("ScenePlayerOverlay");
    game.app().scenes.hideOverlay();
    game.wait(animationMs);
}

} // namespace

TEST(Menu, ALockedBuildingTellsItsLevelAndOnlyTheFirstOfTwoPressesCounts) {
    Driver game({.account = SampleStage::Start});
    game.wait(animationMs);
    game.tap("pvpBtn");
    EXPECT_THAT(game.texts(), Contains("Opens at level 4"));

    // The second press follows at once, while the first building is still acting out its press. If
    // both counted, the luck draw could replace the chapter scene.
    game.tap("playBtn");
    game.tap("luckdrawBtn");
    game.wait(animationMs);
    EXPECT_EQ(game.scene(), "SceneChapter");
}

TEST(Menu, ATapOnACaptionOpensItsOwnBuilding) {
    // The boss lair stands just above the siege, whose building is drawn over the lair's caption.
    const std::pair<std::string, std::string> cases[] = {{"bossBtn", "Opens at level 9"},
                                                         {"challengeBtn", "Opens at level 10"}};
    for (const auto& [key, message] : cases) {
        SCOPED_TRACE(key);
        Driver game({.account = SampleStage::Start});
        game.wait(animationMs);
        // Touches the screen at the caption's middle instead of naming a button, so the drawing
        // order and the touch areas decide which building answers. The level in the message tells
        // which one it was.
        game.tapAt(game.node(key + "Pic.caption").contentBounds().centre());
        EXPECT_THAT(game.texts(), Contains(message));
    }
}

TEST(Menu, TheLayersMoveAtTheirOwnSpeeds) {
    Driver game;
    game.wait(animationMs);
    // A scroll of 100 points moves the three buildings by 190, 150 and 120, so their layers run at
    // 1.9, 1.5 and 1.2 times the view's speed.
    game.node<ScrollView>("panorama").scrollTo({-100, 0});
    EXPECT_DOUBLE_EQ(game.centreOf("playBtn").x, 870 - 190);
    EXPECT_DOUBLE_EQ(game.centreOf("pvpBtn").x, 792 - 150);
    EXPECT_DOUBLE_EQ(game.centreOf("bossBtn").x, 1100 - 120);
}

TEST(Menu, TheCaptionsOfTheOpeningViewStayInsideIt) {
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{1024, 768}, Vec2{960, 640}}) {
        SCOPED_TRACE(size.x);
        Driver game({.contentSize = size});
        game.wait(animationMs);
        for (const std::string key : {"playBtn", "pvpBtn", "challengeBtn", "bossBtn", "luckdrawBtn", "shopBtn"}) {
            SCOPED_TRACE(key);
            const double middle = game.centreOf(key).x;
            const Box caption = game.node(key + "Pic.caption").contentBounds();
            // A caption that fits when centred must stay centred on its building. One that would
            // stick out is moved inward: 200 points wide around 870 would end at 970, too far for
            // a screen of 960. Buildings whose middle is off the screen are not judged.
            if (middle + caption.width() / 2 <= size.x) {
                EXPECT_DOUBLE_EQ(caption.centre().x, middle);
            } else if (middle < size.x) {
                EXPECT_LE(caption.right, size.x);
            }
        }
    }
}

TEST(Menu, NoCaptionPassesUnderTheSideButtons) {
    constexpr const char* sides[] = {"right.activity", "left.ranking", "left.dayReward", "left.mail"};
    constexpr const char* keys[] = {"playBtn",      "expeditionBtn", "shopBtn", "pvpBtn",
                                    "challengeBtn", "bossBtn",       "mineBtn", "luckdrawBtn"};
    // Fine enough to catch a caption that passes under a button only briefly: 80 positions for
    // each size, from 0 down to -1580.
    constexpr double step = 20;
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{1024, 768}, Vec2{960, 640}}) {
        Driver game({.contentSize = size});
        game.wait(animationMs);
        auto& panorama = game.node<ScrollView>("panorama");
        for (double scrolled = 0; scrolled > -panoramaWidth; scrolled -= step) {
            panorama.scrollTo({scrolled, 0});
            for (const std::string key : keys) {
                const Box caption = game.node(key + "Pic.caption").contentBounds();
                for (const char* side : sides) {
                    // The caption's box can still be measured while its text is hidden, so the
                    // overlap is taken from the box and the visibility from the text inside it.
                    // Captions clear of the buttons are not checked here.
                    if (!caption.intersected(game.node(side).contentBounds()).isEmpty()) {
                        EXPECT_FALSE(game.isShown(key + "Pic.caption.text"))
                            << key << " under " << side << " scrolled " << scrolled << " at " << size.x;
                    }
                }
            }
        }
    }
}

TEST(Menu, TheMarqueeStandsTwoHundredPointsAboveTheMiddle) {
    constexpr double aboveMiddle = 200;
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{1024, 768}, Vec2{960, 640}}) {
        Driver game({.contentSize = size});
        // Measured from the middle, not from the top: at a height of 640 the marquee stands at
        // 120, at 768 it stands at 184.
        EXPECT_EQ(game.node("marquee").localToContent(), Vec2(size.x / 2, size.y / 2 - aboveMiddle)) << size.x;
    }
}

TEST(Menu, BadgesFollowTheChangesAndSurviveAFailedRefresh) {
    Driver game({.account = SampleStage::Start, .prepare = [](server::Player& p) { p.general.bossNew = "1"; }});
    // The count comes as text here and as a number further down, and both forms must be
    // understood.
    game.network().answer("/changes", R"({"mailCount":"3","pvpNewRecord":false,"pvpRankChange":true})");
    game.wait(animationMs);
    EXPECT_EQ(game.text("mail.tips"), "3");
    EXPECT_TRUE(hasBadge(game, "pvpBtnPic"));
    EXPECT_TRUE(hasBadge(game, "ranking"));
    EXPECT_FALSE(hasBadge(game, "shopBtnPic"));
    // The player's own bossNew is set to "1", yet the building stays unmarked.
    EXPECT_FALSE(hasBadge(game, "bossBtnPic"));

    // A refresh in the background that fails must not trouble the player: no popup, and the badges
    // of the last good answer remain.
    game.network().fail("/changes");
    closeAnOverlay(game);
    EXPECT_EQ(game.popupText(), "");
    EXPECT_TRUE(hasBadge(game, "mail"));

    // A good answer replaces the earlier state, so a count of 0 takes the mail badge away.
    game.network().answer("/changes", R"({"mailCount":0,"shopRefresh":true})");
    closeAnOverlay(game);
    EXPECT_FALSE(hasBadge(game, "mail"));
    EXPECT_TRUE(hasBadge(game, "shopBtnPic"));
}

TEST(Menu, TheArenaTellsOfARankChangeOnlyBesideAFightLogThatIsSaidToHoldNothingNew) {
    struct Case {
        const char* changes;
        bool isArenaMarked;
        bool isRankingMarked;
    };
    // A missing pvpNewRecord differs from a false one. The arena is marked for a new record, or
    // for a rank change when the field is present and false; a rank change alone marks just the
    // ranking.
    const Case cases[] = {{R"({"pvpNewRecord":false,"pvpRankChange":true})", true, true},
                          {R"({"pvpRankChange":true})", false, true},
                          {R"({"pvpNewRecord":true})", true, false},
                          {R"({"pvpNewRecord":false})", false, false}};
    for (const auto& [changes, isArenaMarked, isRankingMarked] : cases) {
        SCOPED_TRACE(changes);
        Driver game({.account = SampleStage::Start});
        game.network().answer("/changes", changes);
        game.wait(animationMs);
        EXPECT_EQ(hasBadge(game, "pvpBtnPic"), isArenaMarked);
        EXPECT_EQ(hasBadge(game, "ranking"), isRankingMarked);
    }
}

TEST(Menu, ARefreshReplacesTheStoryHookWhichStartsItsStep) {
    Driver game;
    game.app().serverData.juqing = protocol::StoryProgress{.step = 2, .indexPosition = 1};
    game.wait(animationMs);
    // The refresh places the hook a second time. A count of 1 proves that the old one was taken
    // away and not covered by its twin.
    closeAnOverlay(game);
    EXPECT_EQ(std::ranges::count(game.node<Group>("bg2").children(), "storyHook", &Node::name), 1);
    EXPECT_EQ(game.node("storyHook").localToContent(), Vec2(173, 370));

    game.tap("storyHook");
    EXPECT_EQ(game.scene(), "SceneStory");
}

TEST(Menu, TheSevenDayBonusComesFirstAndTheSignInOncePerLoad) {
    Driver game({.account = SampleStage::Start,
                 .prepare = [](server::Player& p) { p.general.signedToday = p.general.sevenSigned = 0; }});
    game.waitFor("SceneSevenDayOverlay");

    // Marks the bonus as taken in the client's data and enters the menu anew. The daily sign-in is
    // never marked as done here, so the menu itself must remember that it has been offered: the
    // first return leads there, the second stays in the menu.
    const auto enterAgain = [&game] {
        game.app().serverData.general.sevenSigned = 1;
        game.gotoScene(blankScene);
        game.gotoScene("SceneMenu");
        game.wait(animationMs);
        return game.scene();
    };
    EXPECT_EQ(enterAgain(), "SceneDayReward");
    EXPECT_EQ(enterAgain(), "SceneMenu");
}

TEST(Options, AnotherLanguageBuildsTheMenuAgain) {
    Driver game;
    game.showOverlay("SceneOptionOverlay");
    EXPECT_DOUBLE_EQ(game.node<Rect>("bg").fill.a, 0.6);
    EXPECT_DOUBLE_EQ(game.node("grp_main.itembg").height(), 489);
    // English is already in use, so choosing it must leave the overlay open and the menu as it is.
    game.tap("English");
    EXPECT_EQ(game.overlay(), "SceneOptionOverlay");

    // This choice builds the menu again, so the overlay goes and the caption is read only after
    // the buildings stand.
    game.tap("Chinese1");
    game.waitFor("SceneMenu");
    game.wait(animationMs);
    EXPECT_EQ(game.text("playBtnPic.caption"), "戰役");
    EXPECT_EQ(game.app().game.language, "TraditionalChinese");
}

TEST(Options, TheThreeLanguagesKeepTheirFixedNamesInEveryLanguage) {
    // A player lost in a foreign language must still find their own, so these names may not pass
    // through the translations.
    for (const char* language : {"English", "Chinese", "TraditionalChinese"}) {
        Driver game({.language = language});
        game.showOverlay("SceneOptionOverlay");
        EXPECT_EQ(game.text("chineseName"), "简体中文") << language;
        EXPECT_EQ(game.text("traditionalName"), "繁体中文") << language;
        EXPECT_EQ(game.text("englishName"), "ENGLISH") << language;
    }
}

} // namespace torvane::dev
