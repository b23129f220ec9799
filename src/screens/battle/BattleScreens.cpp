#include "screens/battle/BattleScreens.h"

#include "screens/battle/FlowScreens.h"
#include "screens/battle/PvpScenes.h"
#include "screens/battle/ScenePauseOverlay.h"
#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addBattleScreens(App& app) {
    app.screens.add<OriginalSceneGame, BattleParams>("SceneGame");
    app.screens.add<SceneGame_SpecialEvent, BattleParams>("SceneGame_SpecialEvent");
    app.screens.add<SceneGame_PVP_Arena, BattleParams>("SceneGame_PVP_Arena");
    app.screens.add<SceneGame_PVP_Expedition, BattleParams>("SceneGame_PVP_Expedition");
    app.screens.add<SceneGame_PVP_Mine, BattleParams>("SceneGame_PVP_Mine");
    app.screens.add<ScenePauseOverlay>("ScenePauseOverlay");
    addFlowScreens(app);
}

} // namespace torvane
