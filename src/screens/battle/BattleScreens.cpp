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
#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addBattleScreens(App& app) {
    app.screens.add<ScenePrepare, PrepareParams>("ScenePrepare");
    app.screens.add<SceneStory, BattleParams>("SceneStory");
    app.screens.add<SceneStoryOverlay, catalog::Dialogue>("SceneStoryOverlay");
    app.screens.add<SceneLoading, BattleParams>("SceneLoading");
    app.screens.add<SceneMenuLoading, MenuLoadingParams>("SceneMenuLoading");

    app.screens.add<OriginalSceneGame, BattleParams>("SceneGame");
    app.screens.add<SceneGame_SpecialEvent, BattleParams>("SceneGame_SpecialEvent");
    app.screens.add<SceneGame_PVP_Arena, BattleParams>("SceneGame_PVP_Arena");
    app.screens.add<SceneGame_PVP_Expedition, BattleParams>("SceneGame_PVP_Expedition");
    app.screens.add<SceneGame_PVP_Mine, BattleParams>("SceneGame_PVP_Mine");
    app.screens.add<ScenePauseOverlay>("ScenePauseOverlay");

    app.screens.add<SceneMissionResultOverlay, MissionCheckParams>("SceneMissionResultOverlay");
    app.screens.add<SceneResult, ResultParams>("SceneResult");
    app.screens.add<SceneUnlockSoldier, UnlockSoldierParams>("SceneResult_unlockSoldier");
}

} // namespace torvane
