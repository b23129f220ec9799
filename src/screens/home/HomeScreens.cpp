/*
 * Registers the home screens with the app under the names by which other screens ask for them, as
 * SceneChapter does with "SceneMap".
 */
#include "screens/home/HomeScreens.h"

#include "screens/home/SceneChapter.h"
#include "screens/home/SceneMap.h"
#include "screens/home/SceneMapOverlay.h"
#include "screens/home/SceneMenu.h"
#include "screens/home/SceneMission.h"
#include "screens/home/SceneOptionOverlay.h"
#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addHomeScreens(App& app) {
    app.screens.add<SceneMenu>("SceneMenu");
    app.screens.add<SceneOptionOverlay>("SceneOptionOverlay");
    app.screens.add<SceneChapter>("SceneChapter");
    // The second type is what the caller must pass along: MapParams here, LevelParams for the
    // overlay below.
    app.screens.add<SceneMap, MapParams>("SceneMap");
    app.screens.add<SceneMapOverlay, LevelParams>("SceneMapOverlay");
    app.screens.add<SceneMission>("SceneMission");
}

} // namespace torvane
