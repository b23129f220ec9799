/*
 * Shows the server group the player is about to enter and loads the game on request. The group
 * arrives as a parameter, from the login or from the group list, and is not yet the account's own
 * until `start` has sent the change.
 */
#include "screens/account/SceneChangeGroup.h"

#include "screens/account/LoginHandlers.h"
#include "shell/Screen.h"
#include "shell/ServerText.h"

namespace torvane {

void SceneChangeGroup::createBackground() {
    view().addAt<Image>(app.engine.centre(), "images/BGs/UIBGBright.png");
}

void SceneChangeGroup::createUI() {
    label("othergroup.groupname").setText(" " + serverText(app.language, group_.groupName));
    label("othergroup.version").setText(fmt::format("{} {}", text("version"), protocol::version));
    onClick("btn_start", [this] { start(); });
    onTouchBegan(node("othergroup.changegroup"), [this] {
        app.flurry.add("Btn_ChooseServer");
        app.scenes.gotoScene("SceneGroup");
    });
    app.scenes.resetInfo();
    // Only the first announcement is shown, and an empty list opens no popup.
    if (const auto& announcements = app.serverData.announcement; !announcements.empty()) {
        showPopup_Announcement(serverText(app.language, announcements.front().content));
    }
}

void SceneChangeGroup::start() {
    app.flurry.add("Btn_StartGame");
    if (group_.groupId != app.game.account.groupId) {
        // The account must move to the new group before its data is loaded. `SceneGroup` has
        // already turned closed groups away, so maintenance is checked only for an unchanged
        // group.
        app.api.account.updateAccount(group_.groupId).send(*this, [this] { loadAccount(app, *this); });
    } else if (!app.game.account.serverstatus) {
        showPopup_S(text(protocol::errors::maintenance));
    } else {
        loadAccount(app, *this);
    }
}

} // namespace torvane
