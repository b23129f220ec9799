/*
 * Lists the shots of the way through a level: preparing, story, loading, mission check and result.
 * A screen that needs nothing but params is entered directly as a scene. Where something must
 * happen first, the play does it: it enters a level, sets the server's answer or swaps a panel
 * before the picture. Campaign results and PVP results share their name prefix and their wait, but
 * are reached in these two different ways.
 */
#include "catalog/Catalog.h"
#include "dev/driver/ScriptedPlayer.h"
#include "dev/shots/Shots.h"
#include "screens/battle/OriginalSceneGame.h"
#include "shell/params/BattleParams.h"
#include "ui/Context.h"

namespace torvane::dev {

namespace {

// Shared by both kinds of result, so that their pictures are taken equally late.
constexpr double wholeResultMs = 4500;

// The suffix brings its own hyphen, as Shot::screen cuts the name there. An empty one gives plain
// "SceneResult".
Shot result(const std::string& suffix, ResultParams params) {
    return {.name = "SceneResult" + suffix, .scene = {"SceneResult", params}, .waitMs = wholeResultMs};
}

ResultParams fight(catalog::MapId map, bool won) {
    // The opponent is filled in for a lost fight too, so the params have the same shape either
    // way.
    EnemyPlayerData enemy;
    enemy.against = {.name = "Marigold", .coins = 2400, .diamond = 2};
    return {.won = won, .enemyPlayerData = enemy, .mapID = map};
}

/// The server takes a result only against an opponent whom it has offered. A win that the server tells the others of
/// brings its news, which crosses the marquee above the board.
Shot pvpResult(const std::string& suffix, catalog::MapId map, bool won, std::string_view news = "null") {
    // The news is captured as a view and read when the play runs, long after this call. It must
    // therefore point to text that lives on, such as the string literals passed below.
    const auto show = [params = fight(map, won), news](Driver& game) {
        // The answer is set before the scene is entered, so that it is ready when the result is
        // sent. The news goes into the JSON as it stands and must be valid JSON itself: the
        // default gives "newAnnouncement": null, without quotes.
        game.network().answer("pvp/", fmt::format(R"({{"pvpObj": {{"rank": 70}}, "newAnnouncement": {}}})", news));
        game.gotoScene("SceneResult", params);
    };
    return {.name = "SceneResult" + suffix, .play = show, .waitMs = wholeResultMs};
}

Shot promotion(const std::string& panel) {
    const auto show = [panel](Driver& game) {
        auto& place = game.node<Group>("promotion");
        // The panel that the loading scene chose for itself is cleared away first; otherwise the
        // wanted one would be built on top of it.
        place.removeChildren();
        game.app().ui.layouts.build(place, "Loading_objs", panel);
    };
    return {.name = "SceneLoading-" + panel, .scene = {"SceneLoading", BattleParams{{2, 3}}}, .play = show};
}

// The story comes from level {1, 18}, though the battle beneath is {1, 6}. The game settles before
// the tap on the centre, so that the tap meets the story and not a scene still on its way.
void tellStory(Driver& game) {
    enterLevel(game, {1, 6});
    battleScene(game).showStory(*game.app().catalog.levels.story({1, 18}));
    game.settle();
    game.tapAt(game.app().engine.centre());
}

// The overlay is opened here and not through the shot's overlay field, because stage shows that
// one before the play, when the level would not have been entered yet.
void checkMissions(Driver& game) {
    enterLevel(game, {1, 6});
    game.showOverlay("SceneMissionResultOverlay", MissionCheckParams{{1, 9}, false, {true, false, true}});
}

} // namespace

Shots flowShots() {
    const SceneWrapper::Entry prepare{"ScenePrepare", PrepareParams{{2, 9}}};
    // The start account is used where a player at the beginning sees another state of the same
    // screen. The loading shot also fixes the seed at 3.
    return {
        {.scene = prepare},
        {.name = "ScenePrepare-forced", .scene = {"ScenePrepare", PrepareParams{{1, 2}}}},
        {.name = "ScenePrepare-start",
         .scene = {"ScenePrepare", PrepareParams{{1, 1}}},
         .options = {SampleStage::Start}},
        {.name = "ScenePrepare-lent",
         .scene = {"ScenePrepare", PrepareParams{{1, 2}}},
         .options = {SampleStage::Start}},
        {.name = "ScenePrepare-oneKey",
         .scene = {"ScenePrepare", PrepareParams{{4, 9}}},
         .play = [](Driver& game) { game.tap("btn_configBtn"); }},
        {.scene = {"SceneStory", BattleParams{{1, 5}}}},
        {.name = "SceneStoryOverlay", .play = tellStory},
        {.scene = {"SceneLoading", BattleParams{{2, 3}}}, .options = {.account = SampleStage::Start, .seed = 3}},
        promotion("vip2"),
        promotion("first"),
        promotion("advanced"),
        promotion("luck"),
        promotion("vip2_more"),
        {.scene = {"SceneMenuLoading"}, .waitMs = 0},
        {.name = "SceneMissionResultOverlay", .play = checkMissions, .waitMs = 3000},
        result("", {.won = true, .stars = 2, .mapID = {{2, 8}}}),
        result("-lost", {.mapID = {{2, 9}}}),
        result("-tower", {.won = true, .stars = 3, .mapID = {{catalog::towerPushWorld, 1}}}),
        result("-event", {.won = true, .stars = 3, .mapID = {{catalog::eventWorld, 1}}}),
        pvpResult("-arena", catalog::arenaMap, true, R"({"announcementType": 2011, "content": "Rowan#attack##70#"})"),
        pvpResult("-arenaLost", catalog::arenaMap, false),
        pvpResult("-expedition", catalog::expeditionMap, true),
        pvpResult("-mine", catalog::mineMap, true,
                  R"({"announcementType": 2020, "content": "Rowan#mineral1#Marigold#mineral2#2400#coin#"})"),
        {.overlay = {"SceneResult_unlockSoldier", UnlockSoldierParams{2}}},
    };
}

} // namespace torvane::dev
