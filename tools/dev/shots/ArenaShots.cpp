/*
 * Lists the pictures of the arena: its home screen, overlays, rankings and defence screens.
 * Entries share three starting scenes and differ by the overlay opened on top or by the touches
 * that follow. The helpers prepare what a plain visit would not show, such as a fight log, a held
 * touch or pending news.
 */
#include "dev/shots/Shots.h"
#include "shell/params/PvpParams.h"

namespace torvane::dev {

namespace {

// As the server writes them for the sample player (id 1): a lost attack moves no rank.
constexpr const char* sampleFights = R"([
    {"playerId": 1, "againstId": 2, "result": 0, "rankChange": 0, "fightName": "Morwen", "fightProfile": "head_b_7",
     "updateTime": 1741770300000},
    {"playerId": 3, "againstId": 1, "result": 1, "rankChange": 4, "fightName": "Osric the Bold",
     "fightProfile": "head_b_12", "updateTime": 1741700000000},
    {"playerId": 1, "againstId": 4, "result": 1, "rankChange": 11, "fightName": "Tansy", "fightProfile": "head_b_21",
     "updateTime": 1741600000000},
    {"playerId": 5, "againstId": 1, "result": 0, "rankChange": 0, "fightName": "Nettle",
     "fightProfile": "head_b_16", "updateTime": 1741500000000}])";

// The answer must be in place before the tap that opens the log. Its four rows cover both sides
// and both results: player 1 attacks in the first and third and is attacked in the second and
// fourth, and only the rows with result 1 move a rank, by 4 and by 11.
void openFightLog(Driver& game) {
    game.network().answer("video/", sampleFights);
    game.tap("btn_fight");
}

// The touch is never ended here, so the finger still rests on the head when the function returns.
void holdOpponent(Driver& game) {
    game.touch(TouchPhase::Began, game.centreOf("card[1].head"));
}

// The flags are set before the scene is opened anew, so that it is built with them.
void addNews(Driver& game) {
    game.app().serverData.tipsdata.pvpNewRecord = true;
    game.app().serverData.tipsdata.pvpRankChange = true;
    game.gotoScene("ScenePvPPrepare");
}

} // namespace

Shots arenaShots() {
    const SceneWrapper::Entry home{"ScenePvPPrepare"};
    const SceneWrapper::Entry rankings{"ScenePvPOverlay_ranking"};
    const SceneWrapper::Entry waves{"ScenePvPDefend"};
    return {
        {.scene = home},
        {.name = "ScenePvPPrepare-late", .play = addNews, .options = {.account = SampleStage::Late}},
        {.scene = home, .overlay = {"ScenePvPOverlay_attack"}},
        {.name = "ScenePvPOverlay_attack-bubble",
         .scene = home,
         .overlay = {"ScenePvPOverlay_attack"},
         .play = holdOpponent},
        {.name = "ScenePvPOverlay_fight", .scene = home, .play = openFightLog},
        {.scene = home, .overlay = {"ScenePvPOverlay_rule"}},
        {.name = "ScenePvPOverlay_rule-mine", .scene = home, .overlay = {"ScenePvPOverlay_rule", PvpMode::Mine}},
        {.scene = rankings},
        {.name = "ScenePvPOverlay_ranking-wins", .scene = rankings, .play = [](Driver& game) { game.tap("tab3"); }},
        {.name = "SceneCompetitiveTeam", .scene = home, .play = [](Driver& game) { game.tap("btn_tiaozheng"); }},
        {.scene = {"SceneMine_defend"},
         .play =
             [](Driver& game) {
                 // A button may be tapped more than once: soldier1 and then soldier2 twice make
                 // three taps.
                 for (const char* soldier : {"soldier1", "soldier2", "soldier2"}) {
                     game.tap(soldier);
                 }
             }},
        {.scene = waves, .play = [](Driver& game) { game.tap("btn_setting"); }},
        {.scene = waves, .overlay = {"ScenePvPOverlay_defend_hero"}},
    };
}

} // namespace torvane::dev
