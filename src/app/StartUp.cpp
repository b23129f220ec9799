/*
 * Builds the game in two steps: makeGame hands one App to each group of screens in turn, and
 * enterFirstScene then asks for a scene by name. The screens must be added first, since the name
 * "SceneLogin" has to be known by the time it is asked for.
 */
#include "app/StartUp.h"

#include "screens/account/AccountScreens.h"
#include "screens/battle/BattleScreens.h"
#include "screens/home/HomeScreens.h"
#include "screens/pvp/PvpScreens.h"
#include "screens/rewards/RewardsScreens.h"
#include "screens/roster/RosterScreens.h"
#include "screens/store/StoreScreens.h"
#include "screens/tutorial/TutorialScreens.h"
#include "shell/SceneWrapper.h"
#include "shell/ShellScreens.h"
#include "shell/params/AccountParams.h"

namespace torvane {

std::unique_ptr<App> makeGame(AppOptions options) {
    auto app = std::make_unique<App>(std::move(options));
    addShellScreens(*app);
    addAccountScreens(*app);
    addHomeScreens(*app);
    addBattleScreens(*app);
    addRosterScreens(*app);
    addPvpScreens(*app);
    addRewardsScreens(*app);
    addStoreScreens(*app);
    addTutorialScreens(*app);
    return app;
}

void enterFirstScene(App& app) {
    app.scenes.gotoScene("SceneLogin", LoginParams{.showUser = false});
}

} // namespace torvane
