/*
 * Registers the screens of the account area in the app's screen table, each under the name that
 * scene changes ask for. A screen that takes parameters is registered together with their type.
 */
#include "screens/account/AccountScreens.h"

#include "screens/account/AccountForms.h"
#include "screens/account/SceneChangeGroup.h"
#include "screens/account/SceneGroup.h"
#include "screens/account/SceneLogin.h"
#include "screens/account/ScenePlayerHead.h"
#include "screens/account/ScenePlayerOverlay.h"
#include "screens/account/ScenePlayerRename.h"
#include "screens/account/ScenePlayerUp.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addAccountScreens(App& app) {
    app.screens.add<SceneLogin, LoginParams>("SceneLogin");
    app.screens.add<SceneRegister>("SceneRegister");
    app.screens.add<SceneUserLogin, UserLoginParams>("SceneUserLogin");
    app.screens.add<SceneBinding>("SceneBinding");
    // `gotoScene` passes this same parameter type along with this name; change them together.
    app.screens.add<SceneChangeGroup, ChangeGroupParams>("SceneChangeGroup");
    app.screens.add<SceneGroup>("SceneGroup");
    app.screens.add<ScenePlayerOverlay>("ScenePlayerOverlay");
    app.screens.add<ScenePlayerHead>("ScenePlayerHead");
    // The key differs from the class's name, so callers must use this string.
    app.screens.add<ScenePlayerRename>("ScenePlayerHeadOverlay_changeName");
    app.screens.add<ScenePlayerUp>("ScenePlayerUp");
}

} // namespace torvane
