/*
 * Registers the scenes of a battle's whole course in the app's screen table: preparation, story
 * and loading, then the battles with their pause, then the results. Each entry ties a scene class
 * and the type of its parameters to a name.
 */
#include "screens/battle/BattleScreens.h"

#include "screens/battle/PvpScenes.h"
#include "screens/battle/ScenePauseOverlay.h"
#include "screens/battle/loading/SceneLoading.h"
#include "screens/battle/loading/SceneMenuLoading.h"
#include "screens/battle/loading/SceneStory.h"
#include "screens/battle/loading/SceneStoryOverlay.h"
#include "screens/battle/prepare/ScenePrepare.h"
#include "screens/battle/result/SceneMissionResultOverlay.h"
#include "screens/battle/result/SceneResult.h"
#include "screens/battle/result/SceneUnlockSoldier.h"
#include "screens/battle/scripted/SceneGame_Zero.h"
#include "screens/battle/scripted/TutorialBattles.h"
#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addBattleScreens(App& app) {
    // The names are keys of their own and need not match the class: OriginalSceneGame goes by
    // "SceneGame". addFlowScreens() adds the screens before and after a battle under the same
    // names and types, so a change to one of those has to be made in both.
    app.screens.add<ScenePrepare, PrepareParams>("ScenePrepare");
    app.screens.add<SceneStory, BattleParams>("SceneStory");
    app.screens.add<SceneStoryOverlay, catalog::Dialogue>("SceneStoryOverlay");
    app.screens.add<SceneLoading, BattleParams>("SceneLoading");
    app.screens.add<SceneMenuLoading, MenuLoadingParams>("SceneMenuLoading");

    // The battles share BattleParams, so one set of parameters fits whichever of them is chosen.
    app.screens.add<OriginalSceneGame, BattleParams>("SceneGame");
    app.screens.add<SceneGame_SpecialEvent, BattleParams>("SceneGame_SpecialEvent");
    app.screens.add<SceneGame_PVP_Arena, BattleParams>("SceneGame_PVP_Arena");
    app.screens.add<SceneGame_PVP_Expedition, BattleParams>("SceneGame_PVP_Expedition");
    app.screens.add<SceneGame_PVP_Mine, BattleParams>("SceneGame_PVP_Mine");
    app.screens.add<SceneGame_Zero, BattleParams>("SceneGame_Zero");
    app.screens.add<SceneGame_T0, BattleParams>("SceneGame_T0");
    app.screens.add<SceneGame_T1, BattleParams>("SceneGame_T1");
    app.screens.add<SceneGame_T2, BattleParams>("SceneGame_T2");
    app.screens.add<SceneGame_T3, BattleParams>("SceneGame_T3");
    // The only entry without a parameter type.
    app.screens.add<ScenePauseOverlay>("ScenePauseOverlay");

    app.screens.add<SceneMissionResultOverlay, MissionCheckParams>("SceneMissionResultOverlay");
    app.screens.add<SceneResult, ResultParams>("SceneResult");
    app.screens.add<SceneUnlockSoldier, UnlockSoldierParams>("SceneResult_unlockSoldier");
}

} // namespace torvane
