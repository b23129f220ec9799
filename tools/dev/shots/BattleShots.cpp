/*
 * Lists the shots of battles. The level shots do their work in the play: it enters the map, lets
 * the scripted player fight for some seconds and may then add a last step, such as a dialog or an
 * execution. The arena, expedition and mine battles enter their scene with a sample battle instead
 * and simply let time pass.
 */
#include "dev/driver/SampleBattles.h"
#include "dev/driver/ScriptedPlayer.h"
#include "dev/shots/Shots.h"
#include "screens/battle/EventDialog.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane::dev {

namespace {

using Play = std::function<void(Driver&)>;

Play fight(catalog::MapId map, double seconds, Play then = {}) {
    return [=, then = std::move(then)](Driver& game) {
        enterLevel(game, map);
        ScriptedPlayer(game).play(seconds);
        // The last step comes after the fight, so that speak and execute find the level's battle
        // scene already running.
        callIfSet(then, game);
    };
}

void speak(Driver& game) {
    OriginalSceneGame& scene = battleScene(game);
    const ui::Language& language = game.app().language;
    scene.battle().mainHero()->say("hero1SkillBubble1");
    scene.battle().warn("dialog_newMonsters");
    showGameEventDialog(game.app().ui, scene.hud(), 3, {{language["dialog_newEvent"]}});
}

void execute(Driver& game) {
    OriginalSceneGame& scene = battleScene(game);
    // The boss is put 400 further along x than the hero: with the hero at 300 it stands at 700.
    scene.battle().beginExecution(*scene.field().addEnemy("boss2_level5", scene.battle().mainHero()->x + 400));
}

} // namespace

Shots battleShots() {
    // With a wait of 0 the picture shows the moment at which the scripted play ends; the default
    // would let another 1000 ms pass first. The PVP entries have no play, so their 7000 ms are the
    // time the battle gets to develop.
    return {
        {.name = "SceneGame", .play = fight({1, 17}, 14), .waitMs = 0},
        {.name = "SceneGame-dialogs", .play = fight({1, 5}, 1, speak)},
        {.name = "SceneGame-execution", .play = fight({1, 5}, 1, execute), .waitMs = 600},
        {.name = "SceneGame-defend", .play = fight({1, 9}, 12), .waitMs = 0},
        {.name = "SceneGame-towers", .play = fight({catalog::towerPushWorld, 1}, 8), .waitMs = 0},
        {.name = "SceneGame-intro", .play = fight({1, 12}, 0)},
        {.name = "SceneGame_SpecialEvent", .play = fight({catalog::eventWorld, 1}, 8), .waitMs = 0},
        {.name = "ScenePauseOverlay", .play = fight({1, 5}, 2, [](Driver& game) { game.tap("pauseBtn"); })},
        {.scene = {"SceneGame_PVP_Arena", samplePvpBattle(catalog::arenaMap)}, .waitMs = 7000},
        {.scene = {"SceneGame_PVP_Expedition", samplePvpBattle(catalog::expeditionMap)}, .waitMs = 7000},
        {.scene = {"SceneGame_PVP_Mine", samplePvpBattle(catalog::mineMap)}, .waitMs = 7000},
    };
}

} // namespace torvane::dev
