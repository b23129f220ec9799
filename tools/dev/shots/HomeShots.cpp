/*
 * Lists the shots of the menu, the chapters, the maps and the missions. A state is reached in two
 * ways: the options shape the sample player and the clock before the game starts, and the play
 * then drags, taps or scrolls in the finished scene. Entries and options that several shots need
 * are built once and copied into the list.
 */
#include "dev/shots/Shots.h"
#include "engine/ScrollView.h"
#include "shell/params/HomeParams.h"

namespace torvane::dev {

namespace {

// Two campaign wins today and two tasks already claimed give the mission list entries in different
// states.
void doSomeTasks(server::Player& player) {
    player.today.deeds[static_cast<size_t>(server::Deed::CampaignWin)] = 2;
    player.today.claimedTasks = {"1_22", "1_20"};
}

void scrollToEnd(Driver& game) {
    auto& list = game.node<ScrollView>("scollView.skillBg");
    // Takes the end from the list's own limits, so the shot still reaches it when the number of
    // tasks changes.
    list.scrollTo({0, list.limits().top});
}

} // namespace

Shots homeShots() {
    // The finger moves from x 900 to 60 at the same height, which pulls the content left and
    // brings its eastern part into view.
    const auto dragLeft = [](Driver& game) { game.drag({900, 500}, {60, 500}); };
    // The level is captured by value, since the preparation runs after this helper has returned.
    const auto reaching = [](catalog::MapId level) {
        return DriverOptions{.prepare = [level](server::Player& player) { server::reachLevel(player, level); }};
    };
    const DriverOptions start{.account = SampleStage::Start};
    const DriverOptions late{.account = SampleStage::Late};
    const SceneWrapper::Entry firstMap{"SceneMap", MapParams{1}};
    // The maps of later chapters get longer waits, from 2000 to 5000 ms. The sweep needs a player
    // with 10 sweeps in hand before its button is tapped, and 9000 ms to play out. For the meals
    // the clock is set to 12 o'clock, so the picture does not depend on the hour at which it is
    // taken.
    return {
        {.scene = {"SceneMenu"}},
        {.name = "SceneMenu-east", .scene = {"SceneMenu"}, .play = dragLeft},
        {.scene = {"SceneMenu"}, .overlay = {"SceneOptionOverlay"}},
        {.scene = {"SceneChapter"}},
        {.name = "SceneChapter-east", .scene = {"SceneChapter"}, .play = dragLeft, .options = late},
        {.scene = firstMap, .options = start},
        {.name = "SceneMap-elite", .scene = {"SceneMap", MapParams{.chapter = 1, .isElite = true}}, .waitMs = 2000},
        {.name = "SceneMap-snow", .scene = {"SceneMap", MapParams{2}}, .waitMs = 3000},
        {.name = "SceneMap-swamp", .scene = {"SceneMap", MapParams{3}}, .waitMs = 4000, .options = reaching({3, 11})},
        {.name = "SceneMap-desert", .scene = {"SceneMap", MapParams{4}}, .waitMs = 5000, .options = late},
        {.scene = firstMap, .overlay = {"SceneMapOverlay", LevelParams{{1, 4}}}},
        {.name = "SceneMapOverlay-elite", .scene = firstMap, .overlay = {"SceneMapOverlay", LevelParams{{1, 4}, true}}},
        {.name = "SceneMapOverlay-challenge", .overlay = {"SceneMapOverlay", LevelParams{{catalog::bossRushWorld, 2}}}},
        {.name = "SceneMapOverlay-sweep",
         .scene = {"SceneMap", MapParams{1, 4}},
         .play = [](Driver& game) { game.tap("btn_sweep10"); },
         .waitMs = 9000,
         .options = {.prepare = [](server::Player& player) { player.general.sweepCount = 10; }}},
        {.scene = {"SceneMission"}, .options = {.prepare = doSomeTasks}},
        {.name = "SceneMission-meals",
         .scene = {"SceneMission"},
         .play = scrollToEnd,
         .options = {.prepare = doSomeTasks, .start = {.year = 2025, .month = 3, .day = 12, .hour = 12}}},
        {.name = "SceneMission-main", .scene = {"SceneMission"}, .play = [](Driver& game) { game.tap("btn_main2"); }},
    };
}

} // namespace torvane::dev
