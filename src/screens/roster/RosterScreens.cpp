/*
 * Registers the roster's screens under the names by which they are opened, some with a parameter
 * type. That type has to match what the caller passes, as HeroPage does when it shows
 * SceneItemOverlay with SlotParams.
 */
#include "screens/roster/RosterScreens.h"

#include "screens/roster/SceneCastle.h"
#include "screens/roster/SceneHero.h"
#include "screens/roster/SceneHeroDetail.h"
#include "screens/roster/SceneItemOverlay.h"
#include "screens/roster/SceneItems.h"
#include "screens/roster/SceneSoldiers.h"
#include "screens/roster/SceneSoulDesOverlay.h"
#include "screens/roster/SoulOverlay.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addRosterScreens(App& app) {
    app.screens.add<SceneCastle>("SceneCastle");
    app.screens.add<SceneHero>("SceneHero");
    app.screens.add<SceneHeroDetail, HeroDetailParams>("SceneHeroDetail");
    app.screens.add<SceneItems>("SceneItems");
    app.screens.add<SceneItemOverlay, SlotParams>("SceneItemOverlay");
    app.screens.add<SceneSoldiers>("SceneSoldiers");
    // Three names share one class and parameter type, so a single overlay serves soldiers, heroes
    // and items.
    app.screens.add<SoulOverlay, SoulParams>("SceneSoldier_advanced");
    app.screens.add<SoulOverlay, SoulParams>("SceneHero_advanced");
    app.screens.add<SoulOverlay, SoulParams>("SceneItems_advanced");
    app.screens.add<SceneSoulDesOverlay, protocol::RewardItem>("SceneSoulDes_overlay");
}

} // namespace torvane
