/*
 * Drives the profile overlay, its avatar and renaming boards, logging out, and the overlay for a
 * new level. State is either set straight in serverData before an overlay opens, or changed by
 * taps and then read back from the stored player and the request log. The tests of the name box
 * and of the level-up hint work on geometry: they compare the bounds of drawn nodes, so they hold
 * for whatever font and language is in use. Typing needs the name field to be open, which is why a
 * tap on "change" and a short wait come before the keys.
 */
#include "engine/TextField.h"
#include "journeys/Journey.h"
#include "screens/account/RandomName.h"
#include "services/Services.h"
#include "shell/params/BattleParams.h"

namespace torvane::dev {

namespace {

using testing::ContainsRegex;

void openProfile(Driver& game) {
    game.showOverlay("ScenePlayerOverlay");
}

/// Opens the board that renames the player, and answers the frame of its name box.
Box openRenaming(Driver& game) {
    openProfile(game);
    game.tap("btn_changeName");
    return game.node("change.skill2Bg").contentBounds();
}

/// Clears the name field, whose name is shorter than 40 letters, and types another.
void retype(Driver& game, std::string_view name) {
    // The longest name typed here has 33 letters, so 40 presses empty the field, and the surplus
    // ones find nothing to delete. The keys go to the open field, so the caller must have tapped
    // "change" first.
    for (size_t letter = 0; letter < 40; ++letter) {
        game.key(Key::Backspace);
    }
    game.type(name);
}

TEST(Profile, ShowsTheExperienceOfTheLevel) {
    Driver game({.scene = blankScene});
    // The second figure depends on the level. At level 50 both give way to dashes, although the
    // experience is still 25.
    for (const auto& [level, figures] : {std::pair(3, "25/100"), std::pair(49, "25/6000"), std::pair(50, "--/--")}) {
        game.app().serverData.general.level = level;
        game.app().serverData.general.experience = 25;
        openProfile(game);
        EXPECT_EQ(game.text("label4"), figures);
        // Closed in each round, so the next opening reads the new level.
        game.tap("btn_close");
    }
}

TEST(Profile, TwoQuickTapsSaveOneAvatar) {
    Driver game({.scene = blankScene});
    openProfile(game);
    game.tap("btn_change");
    // The first save fails and raises a popup whose button sends it again. The delay is set in
    // between, so this second attempt is still under way when another avatar is tapped half a
    // second later, and that tap must change nothing.
    game.network().fail("users/");
    game.tap("head_b_30");
    game.network().delay("users/", 2000);
    game.tap("popup.okBtn");
    game.wait(500);
    game.tap("head_b_29");
    game.wait(2000);
    EXPECT_EQ(game.stored().general.profile, "head_b_30");

    game.tap("btn_change");
    game.network().clearLog();
    game.network().delay("users/", 1000);
    game.tap("head_b_7");
    // Falls within the second for which the first save is held back. One request with the first
    // avatar is all that may go out.
    game.tap("head_b_8");
    game.wait(1500);
    ASSERT_THAT(game.network().requests(), SizeIs(1));
    EXPECT_EQ(game.network().last().body,
              fmt::format(R"({{"groupId":1,"playerId":{},"profile":"head_b_7"}})", game.account().id));
    EXPECT_EQ(game.overlay(), "ScenePlayerOverlay");
}

TEST(Profile, ANameMayHaveEighteenBytes) {
    Driver game({.scene = blankScene});
    openProfile(game);
    game.tap("btn_changeName");
    game.tap("btn_randomName");
    EXPECT_THAT(game.text("change"), ContainsRegex("^[A-Z][a-z-]+ [A-Z]"));

    const auto typeName = [&game](const std::string& name) {
        // size counts bytes, which are at least as many as the letters, so the presses below
        // suffice for Chinese names too.
        const size_t letters = game.text("change").size();
        game.tap("change");
        game.wait(200);
        for (size_t letter = 0; letter < letters; ++letter) {
            game.key(Key::Backspace);
        }
        game.type(name);
        game.tap("btn_ok");
    };
    // One byte over the limit is refused; the six characters below take three bytes each and just
    // fit with 18. That is one byte more than the login forms allow an account name.
    typeName(std::string(19, 'x'));
    EXPECT_EQ(game.popupText(), game.app().language["name_limit"]);
    game.tap("popup.okBtn");
    typeName("六个汉字正好");
    EXPECT_EQ(game.text("label2"), "六个汉字正好");
    // One request for the two attempts, so the refused name was stopped before the upload.
    EXPECT_THAT(game.network().requests("users/"), SizeIs(1));
}

TEST(Profile, TheLimitOfANameIsToldInLettersAndChineseCharacters) {
    const std::map<std::string, std::string> sentences{
        {"English", "A name may have at most 18 letters, or 6 Chinese characters."},
        {"Chinese", "名字最多18个字母或6个汉字。"},
        {"TraditionalChinese", "名字最多18個字母或6個漢字。"}};
    for (const auto& [language, sentence] : sentences) {
        Driver game({.scene = blankScene, .language = language});
        openRenaming(game);
        game.tap("change");
        game.wait(200);
        retype(game, std::string(19, 'x'));
        game.tap("btn_ok");
        EXPECT_EQ(game.popupText(), sentence) << language;
    }
}

TEST(Profile, ALongNameSlidesAndShowsOnlyWholeLettersInsideTheFrame) {
    // Beyond the rim, where the pale of the field begins.
    constexpr double innerMargin = 6;
    Driver game({.scene = blankScene});
    const Box frame = openRenaming(game);
    game.tap("change");
    game.wait(200);
    for (const std::string_view name : {"Wilhelmina Wolfsbane-Wyvernsworth", "风暴之女与雷霆之子的长长名字"}) {
        retype(game, name);
        const auto& typed = game.node<TextField>("field").get<Text>("content.text");
        const Box shown = typed.contentBounds();
        EXPECT_GE(shown.left, frame.left + innerMargin) << name;
        EXPECT_LE(shown.right, frame.right - innerMargin) << name;
        // Without a least width, a field that shows almost nothing would pass the two checks
        // above.
        EXPECT_GT(shown.width(), frame.width() / 2) << name;
        // The text node holds just the letters in view. They must be the end of the name, so a
        // long name loses letters at its front.
        EXPECT_TRUE(name.ends_with(typed.text())) << "the caret's end stays in view: " << name;
    }
}

TEST(Profile, ANameIsTypedInsideTheFrameOfItsBoxWhereItWasShown) {
    constexpr double rimInset = 3;
    Driver game({.scene = blankScene});
    const Box frame = openRenaming(game);
    // Measured before the tap, because the label is hidden while the field is open.
    const Vec2 shownAt = game.centreOf("change.label1");
    game.tap("change");
    game.wait(200);
    for (const std::string_view name : {"Xy", "风暴"}) {
        retype(game, name);
        const auto& field = game.node<TextField>("field");
        const Box typed = field.get<Text>("content.text").contentBounds();
        EXPECT_NEAR(typed.centre().x, shownAt.x, 1) << name;
        EXPECT_NEAR(typed.centre().y, shownAt.y, 2) << name;
        EXPECT_FALSE(game.isShown("change.label1")) << "the field takes the label's place";
        for (const Node* part : field.children()) {
            // Two points on the rim, at the middle of the left and of the top side. A visible part
            // of the field that covers one of them would paint over the frame.
            for (const Vec2 rim :
                 {Vec2(frame.left + rimInset, frame.centre().y), Vec2(frame.centre().x, frame.top + rimInset)}) {
                EXPECT_FALSE(part->isVisible && part->contentBounds().contains(rim)) << "the frame shows: " << name;
            }
        }
    }
    // Enter hands the typed text back to the label, which shows again; the last name of the loop
    // is the one to expect.
    game.key(Key::Enter);
    EXPECT_EQ(game.text("change.label1"), "风暴");
    EXPECT_TRUE(game.isShown("change.label1"));
}

TEST(Profile, ChineseRandomNamesHaveNoBlank) {
    // A fixed seed gives the same thirty names in each run. Odd rolls ask for Chinese and even
    // ones for the traditional script.
    Random random(1);
    for (int roll = 0; roll < 30; ++roll) {
        EXPECT_THAT(randomName(roll % 2 ? "Chinese" : "TraditionalChinese", random), testing::MatchesRegex("[^ a-z]+"));
    }
}

TEST(Profile, LoggingOutEmptiesTheMirrorAndOffersTheSameAccount) {
    Driver game;
    openProfile(game);
    game.tap("btn_exit");
    EXPECT_THAT(game.network().last().url, testing::EndsWith(fmt::format("auth/logout/{}", game.account().id)));
    // Joined, so one comparison also demands that no overlay is left open.
    EXPECT_EQ(game.scene() + game.overlay(), "SceneLogin");
    EXPECT_THAT(game.app().serverData.heroes, IsEmpty());
    EXPECT_EQ(game.text("userName"), game.account().userName);
    // No password is typed: the account that logged out can come straight back in.
    game.tap("btn_denglu");
    EXPECT_EQ(game.scene(), "SceneChangeGroup");
}

TEST(LevelUp, ShowsTheRisesAndClosesOnAnyTouch) {
    Driver game({.scene = blankScene});
    protocol::General& general = game.app().serverData.general;
    general.maxAction = 102;
    // Records 102 as the old limit before the general gets the new one. In the other order the
    // overlay would have no rise to show.
    game.app().gameData.setMaxAP();
    general.level = 4;
    general.maxAction = 103;
    game.showOverlay("ScenePlayerUp");
    EXPECT_EQ(game.text("label4") + ">" + game.text("label4R"), "3>4");
    EXPECT_EQ(game.text("label5") + ">" + game.text("label5R"), "102>103");
    // Showing the overlay has moved the recorded limit up, so the same rise is not there to be
    // shown twice.
    EXPECT_EQ(game.app().gameData.maxAP(), 103);
    game.tapAt({1000, 500});
    EXPECT_EQ(game.overlay(), "");
    EXPECT_EQ(game.app().services.calls.entries().back(), "setOfferUserInfo(Level, 4)");
}

TEST(LevelUp, TheHintToContinueStandsOnItsOwnBackingInEveryLanguage) {
    for (const char* language : {"English", "Chinese", "TraditionalChinese"}) {
        Driver game({.scene = "SceneMission", .language = language});
        game.showOverlay("ScenePlayerUp");
        const Box hint = game.node("hint").contentBounds();
        const Box backing = game.node("hintBg").contentBounds();
        // The overlap of the two boxes equals the hint itself only if the hint lies wholly inside
        // its backing.
        EXPECT_EQ(hint.intersected(backing), hint) << language;
        EXPECT_TRUE(backing.intersected(game.node("others").contentBounds()).isEmpty()) << language;
    }
}

TEST(LevelUp, TheHintToContinueStandsClearOfTheResultButtonsBehind) {
    Driver game({.scene = blankScene});
    game.gotoScene("SceneResult", ResultParams{.won = true, .stars = 3, .mapID = {{1, 1}}});
    // Taken while the result scene stands alone, before the overlay covers it.
    const Box buttons = game.node("btns").contentBounds();
    game.showOverlay("ScenePlayerUp");
    EXPECT_TRUE(game.node("hintBg").contentBounds().intersected(buttons).isEmpty());
}

} // namespace

} // namespace torvane::dev
