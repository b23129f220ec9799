/*
 * Covers what may appear over a scene: alerts, popups, toasts, the loading spinner and the
 * guidance pointer. Popups share one slot on the scene, so the tests watch when it is taken, when
 * it is freed and whether a callback still runs after its screen has gone. The fixture's counter
 * shows whether a confirmed popup or a touched control acted. A derived fixture repeats the coin
 * and leaving popups for a store channel.
 */
#include "engine/Atlas.h"
#include "engine/Image.h"
#include "engine/Native.h"
#include "journeys/shell/ShellJourney.h"
#include "services/Services.h"
#include "shell/Guidance.h"
#include "shell/LoadingIndicator.h"
#include "ui/Context.h"

namespace torvane::dev {
namespace {

class Popups : public ShellJourney {
protected:
    using ShellJourney::ShellJourney;

    int acted = 0;
    const Action act = [this] { ++acted; };
};

/// The picture of the first 9-slice panel within the group; empty when there is none.
std::string panelIn(const Group& group) {
    for (const Node* child : group.children()) {
        // A GridView is itself a Group, so it has to be recognised before the search goes into
        // groups. Its first child must be an Image, or the cast throws.
        if (dynamic_cast<const ui::GridView*>(child)) {
            return dynamic_cast<const Image&>(dynamic_cast<const Group&>(*child).childAt(0)).frame().texture->path;
        }
        // An empty answer from a subgroup means the search goes on with the next sibling, depth
        // first.
        if (const auto* inner = dynamic_cast<const Group*>(child); inner && !panelIn(*inner).empty()) {
            return panelIn(*inner);
        }
    }
    return "";
}

TEST_F(Popups, AnAlertWearsTheBoardAndTheButtonsOfThePopups) {
    {
        // Another toolkit on the same engine, as a tool's, leaves the game's look alone.
        const ui::Context other(app.engine);
    }
    // The other toolkit has been both built and destroyed by now, so the look must survive either
    // step.
    app.engine.native().showAlert({.message = "Sorry", .buttons = {"Yes", "No"}});
    EXPECT_EQ(panelIn(game.node<Group>("alert")), "images/retry_bg");
    EXPECT_EQ(panelIn(game.node<Group>("alert.button0")), "images/btn_green");
    EXPECT_EQ(panelIn(game.node<Group>("alert.button1")), "images/btn_b");
}

TEST_F(Popups, TheOtherGamesAlertAnswersInThePlayersLanguage) {
    app.setLanguage("Chinese");
    app.iAds.interstitials.moregames();
    EXPECT_THAT(game.texts(), Contains(app.language["more_apps_none"]));
    EXPECT_THAT(game.texts(), Contains(app.language["ok"]));
    EXPECT_THAT(game.texts(), Not(Contains("OK")));
    game.tap("alert.button0");
    EXPECT_FALSE(game.isShown("alert"));
}

TEST_F(Popups, OneIsOpenAtATimeAndTheNextMayFollowItsClosing) {
    // The slot is still taken while onOk runs, so "too early" is lost. It is free once onHide
    // runs, so "next" opens.
    scene().showPopup({.text = "first",
                       .onOk = [this] { scene().showPopup_M("too early"); },
                       .onHide = [this] { scene().showPopup_M("next"); }});
    // A popup asked for while another is open is not queued: the call returns null and its act
    // never runs.
    EXPECT_FALSE(scene().showPopup({.text = "lost", .onOk = act}));
    game.tap("okBtn");
    EXPECT_EQ(game.popupText(), "next");
    EXPECT_EQ(acted, 0);
}

TEST_F(Popups, AClosingPopupActsNoMore) {
    int hidden = 0;
    Popup* popup = scene().showPopup({.onOk = act, .onHide = [&] { ++hidden; }});
    // Raw touches are used because tap throws when something covers the control. The second touch
    // on OK and the one on the bar reach a popup that is already closing, and neither may act or
    // change the scene.
    for (const Vec2 point : {game.centreOf("okBtn"), game.centreOf("okBtn"), game.centreOf("bar.diamond")}) {
        game.touch(TouchPhase::Began, point);
        game.touch(TouchPhase::Ended, point);
    }
    popup->hide();
    game.wait(100);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(game.scene(), "SceneMenu");
}

TEST_F(Popups, APopupStaysOverTheBarOfTheNextSceneButForgetsItsOwnScreen) {
    scene().showPopup_M("question", act);
    game.gotoScene("SceneCastle");
    // The popup lies over the new scene's bar, so the tap cannot reach houtui and throws.
    EXPECT_THROW(game.tap("houtui"), std::runtime_error);
    game.tap("okBtn");
    // The act belonged to the menu, so confirming after the change closes the popup without
    // running it.
    EXPECT_EQ(acted, 0);
}

TEST_F(Popups, TheSweepPromptFreesTheSlotWhenItGoesWithItsScreen) {
    scene().showPopup_noSweep("sweep?", act);
    EXPECT_FALSE(scene().showPopup({}));
    game.gotoScene("SceneCastle");
    // Had the prompt vanished with its scene without giving the slot back, no popup could open
    // from here on.
    EXPECT_TRUE(scene().showPopup({}));
}

TEST_F(Popups, TheCodePopupHandsOverTheLatestText) {
    std::string code;
    scene().showCodePop([&](const std::string& typed) { code = typed; });
    game.tap("popup.frame");
    game.type("GIFT");
    game.key(Key::Enter);
    game.tap("popup.frame");
    // Typing resumes after the text already entered, so the field holds GIFT42 rather than 42.
    game.type("42");
    game.tap("popup.use");
    EXPECT_EQ(code, "GIFT42");
    EXPECT_FALSE(game.isShown("popup"));
}

TEST_F(Popups, AToastReplacesTheLastAndFadesAway) {
    scene().showPopup_Info("first");
    game.wait(2000);
    scene().showPopup_Info("second");
    // A toast lasts about 3000 from its own showing. The first would have ended some 1000 into
    // this wait, and that must not take the second away.
    game.wait(2900);
    EXPECT_THAT(game.texts(), testing::AllOf(Contains("second"), Not(Contains("first"))));
    game.wait(200);
    EXPECT_FALSE(game.isShown("toast"));
}

TEST_F(Popups, TheSpinnerHidesItselfAfterItsLastShowing) {
    app.loading.show();
    game.wait(10'000);
    app.loading.show();
    game.gotoScene("SceneCastle");
    // The count starts afresh at the second showing: the spinner is still there 14,800 later and
    // gone at 15,100. The scene change does not hide it.
    game.wait(14'800);
    EXPECT_TRUE(app.loading.isVisible);
    game.wait(300);
    EXPECT_FALSE(app.loading.isVisible);
}

TEST_F(Popups, AnUpgradeMayNotPassThePlayersLevel) {
    EXPECT_TRUE(scene().checkUgradeLevel(app.serverData.general.level));
    EXPECT_FALSE(scene().checkUgradeLevel(app.serverData.general.level + 1));
    EXPECT_EQ(game.popupText(), app.language["upgrade_msg"]);
}

TEST_F(Popups, APointerKeepsTheTouchOrHandsItOn) {
    auto& control = scene().view().addAt<Rect>({300, 300}, Vec2(60, 60));
    onTouchBegan(control, act);
    // The true case goes first because acted adds up: it must still be 0 after a kept touch and 1
    // after one that was handed on.
    for (const bool keepsTouch : {true, false}) {
        showGuidance_RU(app.ui, scene().view(), control.position(), "here", [=] { return keepsTouch; });
        game.tap(control);
        EXPECT_EQ(acted, keepsTouch ? 0 : 1);
        EXPECT_FALSE(game.isShown("pointer"));
    }
}

TEST_F(Popups, TheBackKeyAsksOnceBeforeLeaving) {
    game.key(Key::Back);
    game.key(Key::Back);
    // Two presses open a single popup, so one cancel leaves nothing on the screen.
    game.tap("cancelBtn");
    EXPECT_FALSE(game.isShown("popup"));
    EXPECT_FALSE(app.engine.isExitRequested());
    game.key(Key::Back);
    game.tap("okBtn");
    EXPECT_TRUE(app.engine.isExitRequested());
}

class ChannelPopups : public Popups {
protected:
    ChannelPopups() : Popups({.device = {.targetAppStore = "chinaXiaomi"}}) {}
};

TEST_F(ChannelPopups, TheChannelIsAskedToLeaveAndNoOtherGamesAreOffered) {
    game.tap("bar.coin");
    EXPECT_FALSE(game.isShown("more_apps"));
    game.tap("popup.close");
    game.key(Key::Back);
    EXPECT_FALSE(game.isShown("popup"));
    // The shortened text matches both Exit and exit in the name of the recorded call.
    EXPECT_THAT(app.services.calls.entries(), Contains(HasSubstr("xit")));
}

} // namespace
} // namespace torvane::dev
