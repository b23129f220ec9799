/*
 * Lists the shots of the expedition, the rankings, the mine and the challenges. The plays go on
 * from a scene that the shot has already entered: they tap through to a further screen, or change
 * the player's data and enter the scene again. The late account is chosen for some of them through
 * the options.
 */
#include "dev/shots/Shots.h"
#include "shell/params/PvpParams.h"

namespace torvane::dev {

namespace {

/// Shows the expedition with so many sections beaten, and the first reward taken.
std::function<void(Driver&)> expeditionAfter(int wins) {
    return [wins](Driver& game) {
        // The map is left before the data is changed and entered again afterwards, so that it is
        // built from the new sections.
        game.gotoScene(blankScene);
        game.edit([wins](server::Player& player) {
            std::vector<protocol::Section>& sections = player.today.expedition->sections;
            // With 6 wins there are 7 sections: six beaten and one still to fight. The list must
            // not be empty, as new sections are copied from the first. This comes before the first
            // is marked, or the copies would carry its star and its opened box.
            sections.resize(wins + 1, sections.front());
            for (int index = 0; index < wins; ++index) {
                sections[index].star = 1;
            }
            sections.front().openBox = 2;
        });
        game.gotoScene("SceneExpeditionMap");
    };
}

// The tab comes first, because the row is looked for in the list which that tab brings up. The
// path is kept as a bare pointer, so callers must pass a literal.
std::function<void(Driver&)> previewFromRankingTab(const char* tab) {
    return [tab](Driver& game) {
        game.tap(tab);
        game.tap("row[0].head");
    };
}

void collectMine(Driver& game) {
    // Gives the mine the same 2000 ms as its plain shot before the button is tapped.
    game.wait(2000);
    game.tap("btn_collect");
}

} // namespace

Shots pvpShots() {
    const SceneWrapper::Entry map{"SceneExpeditionMap"};
    const SceneWrapper::Entry rankings{"ScenePvPOverlay_ranking"};
    const SceneWrapper::Entry mine{"SceneMine_prepare"};
    const DriverOptions late{.account = SampleStage::Late};
    return {
        {.scene = map},
        {.name = "SceneExpeditionMap-midway", .scene = map, .play = expeditionAfter(6)},
        {.name = "SceneExpeditionMap-end", .scene = map, .play = expeditionAfter(11)},
        {.name = "SceneExpedition_Prepare",
         .scene = map,
         .play = [](Driver& game) { game.tap("point1.game_on"); },
         .options = late},
        {.name = "SceneExpedition_Prepare-arena", .scene = rankings, .play = previewFromRankingTab("tab3")},
        {.name = "SceneExpedition_Prepare-mine", .scene = rankings, .play = previewFromRankingTab("tab5")},
        {.scene = {"SceneExpedition"}},
        {.scene = mine, .waitMs = 2000, .options = late},
        {.name = "SceneMine_prepare-collected", .scene = mine, .play = collectMine, .waitMs = 500},
        {.scene = mine, .overlay = {"SceneMine_attack"}},
        {.scene = {"SceneChallenge"}},
        {.scene = {"SceneBossChallenge"}, .options = late},
    };
}

} // namespace torvane::dev
