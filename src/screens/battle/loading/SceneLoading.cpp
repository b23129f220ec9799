/*
 * Shows the loading view while it makes a battle ready, then enters the scene that suits it.
 * Control runs from didShow through load to enterBattle, by way of a request when no equipment is
 * held yet and of a delay on each side of the reading. The scene's name comes from the map, the
 * elite flag and the name given in the parameters.
 */
#include "screens/battle/loading/SceneLoading.h"

#include "screens/battle/loading/LoadingView.h"
#include "screens/battle/loading/Preload.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double preloadDelayMs = 100;
constexpr double readingMs = 1300;

struct Route {
    catalog::MapId map;
    const char* scene = nullptr;
};

constexpr Route tutorialRoutes[] = {
    {{1, 1}, "SceneGame_T0"}, {{1, 2}, "SceneGame_T1"}, {{1, 3}, "SceneGame_T2"}, {{1, 10}, "SceneGame_T3"}};

constexpr Route pvpRoutes[] = {{catalog::arenaMap, "SceneGame_PVP_Arena"},
                               {catalog::expeditionMap, "SceneGame_PVP_Expedition"},
                               {catalog::mineMap, "SceneGame_PVP_Mine"}};

const char* sceneAmong(std::span<const Route> routes, catalog::MapId map) {
    const auto route = std::ranges::find(routes, map, &Route::map);
    return route == routes.end() ? nullptr : route->scene;
}

} // namespace

// The order of the tests decides. Map {1, 2} opens SceneGame_T1, but its elite form goes on to the
// later tests. An event map overrides a given sceneName, which in turn overrides the PVP table.
std::string battleSceneOf(const BattleParams& battle) {
    if (const char* tutorial = sceneAmong(tutorialRoutes, battle.map); tutorial && !battle.isElite) {
        return tutorial;
    }
    if (battle.map.world == catalog::eventWorld) {
        return "SceneGame_SpecialEvent";
    }
    if (!battle.sceneName.empty()) {
        return battle.sceneName;
    }
    const char* pvp = sceneAmong(pvpRoutes, battle.map);
    return pvp ? pvp : "SceneGame";
}

void SceneLoading::createUI() {
    // The prologue shows the hero who will fight in it; other battles leave the choice to chance.
    const bool isPrologue = battle_.map == catalog::prologueMap;
    fillLoadingView(app, mainGroup(), isPrologue ? std::optional(battle_.hero.name) : std::nullopt);
}

void SceneLoading::didShow() {
    // With no slots held, the heroes' details are requested first, and load runs only on the
    // reply.
    if (app.serverData.equipment.slots.empty()) {
        app.api.equipment.getHeroDetailInfo().withRetry().send(*this, [this] { load(); });
    } else {
        load();
    }
}

void SceneLoading::load() {
    after(preloadDelayMs, [this] {
        for (const std::string& file : skeletonsToPreload(app.catalog, app.serverData, battle_)) {
            app.ui.spineEditor.preloadJsonFile(file);
        }
        // Counted from the end of the loop, so with the delay before it the screen stays for at
        // least 1400 ms.
        app.engine.plainTimers().after(*this, readingMs, [this] { enterBattle(); });
    });
}

void SceneLoading::enterBattle() {
    // Must be set before the parameters are handed to the next scene below.
    if (battle_.isElite) {
        battle_.changeMap = catalog::changeMapOf(battle_.map);
    }
    app.scenes.gotoScene(battleSceneOf(battle_), battle_);
}

} // namespace torvane
