/*
 * Lists shots of the tutorial: two menu spotlights, two moments of the prologue and four lessons.
 * The shots differ in how they reach their moment. A lesson only enters its level and leaves the
 * delay to waitMs, while the prologue spends its time inside play.
 */
#include "dev/driver/Pupil.h"
#include "dev/driver/ScriptedPlayer.h"
#include "dev/shots/Shots.h"
#include "shell/params/BattleParams.h"

namespace torvane::dev {

namespace {

Shot lesson(std::string name, catalog::MapId map, double waitMs) {
    return {.name = std::move(name), .play = [map](Driver& game) { enterLevel(game, map); }, .waitMs = waitMs};
}

Shot prologue(std::string name, double seconds) {
    const auto play = [seconds](Driver& game) {
        game.gotoScene("SceneGame_Zero", BattleParams{.map = catalog::prologueMap});
        // Takes seconds, whereas waitMs is in milliseconds. The time has passed when this returns,
        // so the shot asks for no further wait.
        ScriptedPlayer(game, true).play(seconds);
    };
    return {.name = std::move(name), .play = play, .waitMs = 0};
}

} // namespace

Shots tutorialShots() {
    return {
        {.name = "SceneMenu-spotlight", .scene = {"SceneMenu"}, .options = {.account = SampleStage::New}},
        {.name = "SceneChapter-spotlight",
         .play =
             [](Driver& game) {
                 Pupil pupil(game);
                 // The steps build on each other: log in, follow three steps, then wait for the
                 // next one.
                 pupil.logIn();
                 pupil.follow(3);
                 pupil.awaitStep();
             },
         .options = {.account = {}}},
        prologue("SceneGame_Zero", 3.5),
        prologue("SceneGame_Zero-allies", 30),
        lesson("SceneGame_T0", {1, 1}, 2000),
        lesson("SceneGame_T1", {1, 2}, 5000),
        lesson("SceneGame_T2", {1, 3}, 4000),
        lesson("SceneGame_T3", {1, 10}, 6000),
    };
}

} // namespace torvane::dev
