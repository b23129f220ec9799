/*
 * Registers the PvP screens under the names by which other screens open them, and leaves those of
 * the arena to `addArenaScreens`.
 */
#include "screens/pvp/PvpScreens.h"

#include "screens/pvp/arena/ArenaScreens.h"
#include "screens/pvp/challenge/SceneChallenge.h"
#include "screens/pvp/expedition/SceneExpedition.h"
#include "screens/pvp/expedition/SceneExpeditionMap.h"
#include "screens/pvp/expedition/SceneExpedition_Prepare.h"
#include "screens/pvp/mine/SceneMine_attack.h"
#include "screens/pvp/mine/SceneMine_prepare.h"
#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addPvpScreens(App& app) {
    addArenaScreens(app);
    app.screens.add<SceneExpeditionMap>("SceneExpeditionMap");
    // The ranking overlay opens this screen by name and hands it `PvpTeamParams`, so the type
    // given here has to agree with that call.
    app.screens.add<SceneExpedition_Prepare, PvpTeamParams>("SceneExpedition_Prepare");
    app.screens.add<SceneExpedition>("SceneExpedition");
    app.screens.add<SceneMine_prepare>("SceneMine_prepare");
    app.screens.add<SceneMine_attack>("SceneMine_attack");
    app.screens.add<SceneChallenge>("SceneChallenge");
    app.screens.add<SceneBossChallenge>("SceneBossChallenge");
}

} // namespace torvane
