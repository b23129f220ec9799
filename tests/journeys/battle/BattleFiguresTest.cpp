/*
 * Pins the sizes and places of texts, marks and buttons in the pause menu, the retry popup, the
 * mission check and the result. Each test opens its screen straight from a blank scene with
 * made-up parameters, waits until the parts have come to rest, and compares positions in content
 * coordinates. These are exact, so moving a part means changing its number here.
 */
#include "journeys/Journey.h"
#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"
#include "ui/Button.h"
#include "ui/Layouts.h"

namespace torvane::dev {
namespace {

constexpr catalog::MapId castleLevel{1, 5};
// Long enough for the result to finish its entrance; measured earlier, its parts could still be on
// their way.
constexpr double wholeResultMs = 4500;

double captionSize(const Driver& game, std::string_view button) {
    return game.node<ui::Button>(button).text()->style.size;
}

// Where the menus and results around a battle put their parts, on a screen of the canvas's own size.

TEST(BattleFigures, ThePauseMenuCaptionsItsButtonsAtTwenty) {
    Driver game({.scene = blankScene, .contentSize = {960, 640}});
    game.gotoScene("SceneGame", BattleParams{.map = castleLevel, .soldiers = {{"soldier1"}}});
    game.tap("pauseBtn");
    for (const char* button : {"resume", "restart", "menu", "more"}) {
        EXPECT_EQ(captionSize(game, button), 20) << button;
    }
}

TEST(BattleFigures, TheRetryPopupWritesAtTwentyHalfwayUpItsBoard) {
    Driver game({.scene = blankScene, .contentSize = {960, 640}});
    // Called on the current scene itself, so no battle has to be lost first.
    game.app().scenes.currentScene()->showPopup_retry({});
    game.settle();
    const auto& text = game.node<Group>("popup").get<ui::Label>("text");
    EXPECT_EQ(text.style.size, 20);
    EXPECT_EQ(text.position(), Vec2(0, -50) + ui::fontOffset);
}

TEST(BattleFigures, TheMissionsMarksStandALittleLowInTheirRows) {
    Driver game({.scene = blankScene, .contentSize = {960, 640}});
    // The second mission is the missed one, so the marks are checked in both states: m1.ok for an
    // achieved mission and m2.stateBg for a missed one.
    game.showOverlay("SceneMissionResultOverlay", MissionCheckParams{castleLevel, false, {true, false, true}});
    game.wait(3400);
    EXPECT_EQ(game.node("m3").localToContent(), Vec2(480.5, 479));
    // Written as the place of the row plus the offset of the mark, here 4.5 points lower: 208 +
    // 4.5 = 212.5.
    EXPECT_EQ(game.node("m1.ok").localToContent(), Vec2(480.5 + 178.5, 208 + 4.5));
    EXPECT_EQ(game.node("m2.stateBg").localToContent(), Vec2(480.5 + 177.5, 340 + 4));
}

TEST(BattleFigures, TheResultButtonsAndFiguresStandWhereTheModeSays) {
    Driver game({.scene = blankScene, .contentSize = {960, 640}});
    // The map belongs to the tower push, since the places depend on the mode. The outer buttons
    // stand 192.5 points to either side of the middle at 480.
    game.gotoScene("SceneResult", ResultParams{.won = true, .stars = 3, .mapID = {{catalog::towerPushWorld, 1}}});
    game.wait(wholeResultMs);
    const std::pair<const char*, Vec2> places[] = {{"btn_btn1", {287.5, 548}},
                                                   {"btn_more", {480, 548}},
                                                   {"btn_btn2", {672.5, 548}},
                                                   {"experience", {480, 320}},
                                                   {"experience.label1", Vec2(483.5, 317) + ui::fontOffset}};
    for (const auto& [path, place] : places) {
        EXPECT_EQ(game.node(path).localToContent(), place) << path;
    }
    for (const char* button : {"btn_btn1", "btn_more", "btn_btn2"}) {
        EXPECT_EQ(captionSize(game, button), 20) << button;
    }
    EXPECT_EQ(game.node<ui::Label>("headInfo_experience").style.size, 18);
}

} // namespace
} // namespace torvane::dev
