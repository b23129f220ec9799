/*
 * Registers the arena screens and the team editors in the app's screen table. Each is stored under
 * a string equal to its class name, and callers use that string, so renaming a class alone does
 * not change how it is opened.
 */
#include "screens/pvp/arena/ArenaScreens.h"

#include "screens/pvp/arena/ScenePvPOverlay_attack.h"
#include "screens/pvp/arena/ScenePvPOverlay_fight.h"
#include "screens/pvp/arena/ScenePvPOverlay_ranking.h"
#include "screens/pvp/arena/ScenePvPOverlay_rule.h"
#include "screens/pvp/arena/ScenePvPPrepare.h"
#include "screens/pvp/teams/SceneCompetitiveTeam.h"
#include "screens/pvp/teams/SceneMine_defend.h"
#include "screens/pvp/teams/ScenePvPDefend.h"
#include "screens/pvp/teams/ScenePvPOverlay_defend_hero.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addArenaScreens(App& app) {
    app.screens.add<ScenePvPPrepare>("ScenePvPPrepare");
    app.screens.add<ScenePvPOverlay_attack>("ScenePvPOverlay_attack");
    app.screens.add<ScenePvPOverlay_fight>("ScenePvPOverlay_fight");
    app.screens.add<ScenePvPOverlay_ranking>("ScenePvPOverlay_ranking");
    // The second type is what the caller must pass on opening. This overlay takes a `PvpMode`, the
    // team screen below takes `PvpTeamParams`, and the others take nothing.
    app.screens.add<ScenePvPOverlay_rule, PvpMode>("ScenePvPOverlay_rule");
    app.screens.add<SceneCompetitiveTeam, PvpTeamParams>("SceneCompetitiveTeam");
    app.screens.add<SceneMine_defend>("SceneMine_defend");
    app.screens.add<ScenePvPDefend>("ScenePvPDefend");
    app.screens.add<ScenePvPOverlay_defend_hero>("ScenePvPOverlay_defend_hero");
}

} // namespace torvane
