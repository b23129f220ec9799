/*
 * Journeys through the activity board, played by a driver that taps nodes by name and reads back
 * texts, overlays and the stored player. The first follows the board's tabs as the date moves on.
 * The next two redeem gift codes, with the code service replaced by a hook that answers on the
 * spot. The last puts a single panel straight on the scene to enter an invite code.
 */
#include "engine/Native.h"
#include "journeys/Journey.h"
#include "screens/rewards/ActivityPanel.h"
#include "services/Services.h"
#include "shell/LoadingIndicator.h"

namespace torvane::dev {

namespace {

std::vector<std::string> tabsOf(const Driver& game) {
    std::vector<std::string> names;
    for (const Node* tab : game.node<Group>("mainGroup.btns").children()) {
        names.push_back(tab->name);
    }
    return names;
}

void type(Driver& game, std::string_view box, const std::string& text) {
    // The box is tapped first and given 200 ms, so that it is open for input when the text
    // arrives.
    game.tapAt(game.centreOf(box));
    game.wait(200);
    game.type(text);
    game.tap("btn_get");
}

void redeem(Driver& game, const Gift& gift) {
    // The gift is captured by value because the hook stays installed after this function returns.
    // It calls the listener before returning, so the answer needs no wait.
    game.app().services.standIns.hooks.redeemCode = [gift](const GiftListener& listener, const std::string& code) {
        EXPECT_EQ(code, "CODE");
        listener(gift);
    };
    game.showOverlay("SceneDayActivity");
    game.tap("EXCHANGECODE.anniu1");
    type(game, "shuru9gg", "CODE");
}

} // namespace

TEST(Activity, OffersATabForWhateverIsOn) {
    Driver game({.scene = blankScene, .start = {2025, 3, 17, 10}});
    game.app().serverData.announcement = {{.content = "Hear ye"}};
    game.showOverlay("SceneDayActivity");
    EXPECT_THAT(tabsOf(game), ElementsAre("ANNOUNCEMENT", "EXCHANGECODE"));
    EXPECT_THAT(game.texts(), Contains("Hear ye"));
    game.tap("btn_x");

    // Five days after Monday 17 March is Saturday 22 March, when two more tabs are expected. The
    // event request fails once, so the board is complete only after the popup's retry.
    game.skip(5 * 86'400'000);
    game.network().fail("event/");
    game.showOverlay("SceneDayActivity");
    game.tap("popup.okBtn");
    EXPECT_THAT(tabsOf(game), ElementsAre("ANNOUNCEMENT", "EXCHANGECODE", "CONSUME", "DOUBLE"));
    game.tap("CONSUME.anniu1");
    EXPECT_THAT(game.text("row[2].content"), HasSubstr("5000"));
    game.tap("DOUBLE.anniu1");
    EXPECT_FALSE(game.isShown("row"));
}

TEST(Activity, AFreeCodeIsCreditedWhenItsBoxCloses) {
    Driver game({.scene = blankScene});
    game.app().serverData.announcement = {{.content = "Hear ye"}};
    const int diamonds = game.stored().general.diamonds;
    redeem(game, {.reference = "FREE1", .diamondsAmount = 50});
    EXPECT_EQ(game.overlay(), "box_rewards");
    game.wait(1000);
    game.tapAt(game.app().engine.centre());
    EXPECT_EQ(game.stored().general.diamonds, diamonds + 50);
    EXPECT_EQ(game.overlay(), "SceneDayActivity");
    // The board comes back built afresh, on its first tab.
    EXPECT_THAT(game.texts(), Contains("Hear ye"));
    EXPECT_FALSE(game.isShown("shuru9gg"));
}

TEST(Activity, ACodeThatGivesNothingLeavesNoSpinner) {
    Driver game({.scene = blankScene});
    // A gift with neither an amount nor an error must still take the loading indicator away.
    redeem(game, {.reference = "paid"});
    EXPECT_FALSE(game.app().loading.isVisible);
    game.tap("btn_x");

    redeem(game, {.error = "unheardOf"});
    EXPECT_EQ(game.app().engine.native().alert()->message, "Error!");
    game.tap("alert.button0");
    game.tap("btn_x");

    // The code itself is good for 300 diamonds, but the request to credit them is refused, which
    // has to end in an alert as well.
    game.network().refuse("otherPurchase", "Err_99");
    redeem(game, {.reference = "paid", .diamondsAmount = 300});
    EXPECT_EQ(game.app().engine.native().alert()->message, "Empty response from server");
}

TEST(Activity, AnAcceptedInviteCodeIsKept) {
    Driver game({.scene = blankScene});
    // The invite code is the id of another player, so a second account is created to supply one.
    const std::string code =
        std::to_string(game.accounts().player(game.accounts().create(SampleStage::Start, "Wren").id).general.id);
    App& app = game.app();
    app.scenes.currentScene()->view().addAt<ActivityPanel>(app.engine.centre(), app, ui::DAYACTIVITY::FRIENDS,
                                                           protocol::EventList(), *app.scenes.currentScene());
    type(game, "nativeBg", code);
    EXPECT_EQ(app.game.account.inviteCode, code);
    EXPECT_FALSE(game.isShown("nativeBg"));
}

} // namespace torvane::dev
