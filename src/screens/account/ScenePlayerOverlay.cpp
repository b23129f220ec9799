/*
 * Fills the profile card from the player's general record and wires its buttons to other overlays
 * or to the logout. The card is filled once, at creation. Logging out ends in the login scene,
 * after the channel has answered.
 */
#include "screens/account/ScenePlayerOverlay.h"

#include "services/Services.h"
#include "shell/Screen.h"
#include "shell/params/AccountParams.h"
#include "ui/ProgressBar.h"

namespace torvane {

void ScenePlayerOverlay::createUI() {
    onClick("btn_close", [this] { close(); });
    opensOverlay("btn_change", "Btn_ChangeAvatar", "ScenePlayerHead");
    opensOverlay("btn_changeName", "Btn_ChangeName", "ScenePlayerHeadOverlay_changeName");
    opensOverlay("btn_setting", "Btn_Option", "SceneOptionOverlay");
    onClick("btn_exit", [this] { logOut(); });
    onClick("btn_moreapps", [this] { app.iAds.interstitials.moregames(); }).isVisible = !app.re.isChina;

    icons::createPlayerHead(app, node("head.icon"), general().profile).name = "avatar";
    ui::replaceNode(node("head.vip"), icons::createVipBadge(app, group("head"), general().isVip));
    label("head.label1").setText(static_cast<double>(general().id));
    label("head.label2").setText(general().name);
    label("head.label3").setText(general().level);
    showExperience();
}

void ScenePlayerOverlay::opensOverlay(std::string_view button, std::string event, std::string overlay) {
    onClick(button, [this, event = std::move(event), overlay = std::move(overlay)] {
        app.flurry.add(event);
        app.scenes.showOverlay(overlay);
    });
}

void ScenePlayerOverlay::showExperience() {
    const int goal = app.catalog.rewards.experienceGoal(general().level);
    // A goal of 0 stands for the top level. Testing it first also keeps the division below from
    // dividing by zero.
    const bool isAtTop = goal == 0;
    // With 150 of 600 the bar is a quarter full. With 700 of 600 it stops at full, while the label
    // still reads "700/600".
    const double share = isAtTop ? 1 : std::min(1.0, static_cast<double>(general().experience) / goal);
    ui::replaceNode(node("head.bar"), group("head").add<ui::ProgressBar>("images/bg1.png", "images/bg2.png", 1, share));
    ui::Label& figures = label("head.label4");
    figures.setText(isAtTop ? "--/--" : fmt::format("{}/{}", general().experience, goal));
    // The new bar was added after the label and would otherwise cover it.
    figures.toFront();
}

void ScenePlayerOverlay::logOut() {
    app.api.account.logout();
    // The callback holds `app` and not the overlay, so it does not need the card to be there
    // still. The server data is cleared before the login scene is opened.
    app.services.channelLogin.logout([&app = app] {
        app.serverData.clear();
        app.scenes.gotoScene("SceneLogin", LoginParams{.showUser = true});
    });
}

} // namespace torvane
