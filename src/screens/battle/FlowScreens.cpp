/*
 * Registers the screens around a battle without the battle scenes or the pause overlay, which
 * addBattleScreens() adds along with these same entries.
 */
#include "screens/battle/FlowScreens.h"

#include "screens/battle/loading/SceneLoading.h"
#include "screens/battle/loading/SceneMenuLoading.h"
#include "screens/battle/loading/SceneStory.h"
#include "screens/battle/loading/SceneStoryOverlay.h"
#include "screens/battle/prepare/ScenePrepare.h"
#include "screens/battle/result/SceneMissionResultOverlay.h"
#include "screens/battle/result/SceneResult.h"
#include "screens/battle/result/SceneUnlockSoldier.h"

namespace torvane {

void addFlowScreens(App& app) {
    // Each name is paired with the parameter type its scene is opened with, and both have to agree
    // with the entries in addBattleScreens().
    app.screens.add<ScenePrepare, PrepareParams>("ScenePrepare");
    app.screens.add<SceneStory, BattleParams>("SceneStory");
    app.screens.add<SceneStoryOverlay, catalog::Dialogue>("SceneStoryOverlay");
    app.screens.add<SceneLoading, BattleParams>("SceneLoading");
    app.screens.add<SceneMenuLoading, MenuLoadingParams>("SceneMenuLoading");
    app.screens.add<SceneMissionResultOverlay, MissionCheckParams>("SceneMissionResultOverlay");
    app.screens.add<SceneResult, ResultParams>("SceneResult");
    // This key differs from the class's name, so renaming the class must leave it alone.
    app.screens.add<SceneUnlockSoldier, UnlockSoldierParams>("SceneResult_unlockSoldier");
}

} // namespace torvane
