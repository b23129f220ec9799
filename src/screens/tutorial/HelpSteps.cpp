/*
 * Holds the tutorial's scripts as constant tables and finds them by stage number or by guide name.
 * A row is one press, and the rows stand in the order in which the player meets their screens, so
 * a new row must fit what the press before it leaves open. The tables live as long as the program,
 * and callers get views into them, not copies. The small predicates read the server's data to tell
 * whether a gift was taken or a step is done.
 */
#include "screens/tutorial/HelpSteps.h"

#include <algorithm>

#include "client/ServerData.h"

namespace torvane {

namespace {

// Presses the "arrow" of a scene. The hold makes the following step wait, because its control
// comes with what this press opens.
constexpr HelpStep openMenu(std::string_view scene, std::string_view text = {}) {
    return {.scene = scene, .key = "arrow", .text = text, .hold = true};
}

// The levels share one text, and the number is set after it, so a new level needs no text of its
// own.
constexpr HelpStep pickLevel(std::string_view point, std::string_view number) {
    return {.scene = "SceneMap", .key = point, .text = "helpStep4", .suffix = number};
}

// Without any award shop data the draw counts as not yet made, so its steps are shown.
bool hasDrawnForFree(const ServerData& data) {
    return data.awardshop && data.awardshop->diamondTime != 0;
}

bool hasClaimedToday(const ServerData& data) {
    return data.general.sevenSigned != 0;
}

// False as well when the player has no team of this type yet, so the step stays open until a
// soldier of type 3 is really in it.
bool hasTakenTheCleric(const ServerData& data) {
    constexpr int cleric = 3;
    const auto team = data.teams.find(protocol::TeamType::Team);
    return team != data.teams.end() &&
           std::ranges::any_of(team->second.soldierList, [](const auto& soldier) { return soldier.type == cleric; });
}

// The chapter screen is visited twice, for "0" and then for "1", which is why the menu's playBtn
// comes up again. The stage ends with the step back from SceneSoldiers, not in the main menu;
// stageSteps depends on this for the second stage.
constexpr HelpStep stage1[] = {
    {"SceneMenu", "playBtn", "helpStep1"},
    {"SceneChapter", "0"},
    {"SceneMenu", "playBtn", "helpStep2"},
    {"SceneChapter", "1", "helpStep3"},
    pickLevel("game_onpoint1", "1"),
    {"SceneMap", "missionOk"},
    {"ScenePrepare", "playBtn", "helpStep6"},
    {"SceneResult", "next"},
    openMenu("SceneMap", "helpStep7"),
    {"SceneMap", "hero", "helpStep8"},
    {"SceneHero", "hero1", "helpStep9"},
    {"SceneHeroDetail", "hero1up"},
    {"SceneHeroDetail", "hero1skill"},
    openMenu("SceneHeroDetail"),
    {"SceneHeroDetail", "soldier", "helpStep5"},
    {"SceneSoldiers", "up"},
    {"SceneSoldiers", "back"},
};

/// The first steps of the second stage only lead back to the map, where the first stage ends.
constexpr size_t resumeSteps = 2;

// The leading rows that go from the menu to the map must match resumeSteps in number. "diamond"
// and "LuckdrawOK" must stay next to each other, since a gift already taken drops both.
constexpr HelpStep stage2[] = {
    {"SceneMenu", "playBtn", "helpStep2"},
    {"SceneChapter", "1", "helpStep3"},
    pickLevel("game_onpoint2", "2"),
    {"SceneMap", "missionOk"},
    {"ScenePrepare", "playBtn"},
    {"SceneResult", "unlockSoldier", "helpStep20"},
    {"SceneResult", "menu"},
    {"SceneMenu", "luckdrawBtn", "helpStep23"},
    {.scene = "SceneLuckdraw", .key = "diamond", .isGiftTaken = hasDrawnForFree},
    {"SceneLuckdraw", "LuckdrawOK"},
    openMenu("SceneLuckdraw"),
    {"SceneLuckdraw", "item", "helpStep27"},
    {"SceneItems", "zs_wuqi_02", "helpStep12"},
    {"SceneItems", "equip", "helpStep13"},
    {"SceneItems", "up", "helpStep10"},
    {"SceneItems", "back"},
    {"SceneLuckdraw", "back"},
};

// Starts in the main menu, so a resumed player needs no extra steps. "day7" and "btn_lingqu" form
// the pair that is left out once the daily gift is claimed. The keys 1 and 10 are numbers and so
// mean rows of the castle's list, while "1_1" is a plain name.
constexpr HelpStep stage3[] = {
    {"SceneMenu", "playBtn"},
    {"SceneChapter", "1", "helpStep3"},
    pickLevel("game_onpoint3", "3"),
    {"SceneMap", "missionOk"},
    {"ScenePrepare", "playBtn"},
    {"SceneResult", "unlockSoldier", "helpStep22"},
    {"SceneResult", "menu"},
    {.scene = "SceneMenu", .key = "day7", .text = "helpStep28", .isGiftTaken = hasClaimedToday},
    {"SceneMenu", "btn_lingqu"},
    openMenu("SceneMenu"),
    {"SceneMenu", "hero", "helpStep8"},
    {"SceneHero", "hero1", "helpStep9"},
    {"SceneHeroDetail", "1_soul", "helpStep26"},
    openMenu("SceneHeroDetail"),
    {"SceneHeroDetail", "base"},
    {"SceneCastle", 1},
    {"SceneCastle", 10},
    openMenu("SceneCastle"),
    {"SceneCastle", "mission"},
    {"SceneMission", "1_1", "helpStep64"},
    {"SceneMission", "screen", "helpStep30"},
};

// Repeated keys are separate presses, each with its own text: "soldier7" is asked for three times
// in a row.
constexpr HelpStep arenaGuide[] = {
    {"SceneMenu", "pvpBtn", "helpStep31"},
    {"ScenePvPPrepare", "prepare", "helpStep36"},
    {"SceneCompetitiveTeam", "team1", "helpStep37"},
    {"SceneCompetitiveTeam", "soldier1", "helpStep38"},
    {"SceneCompetitiveTeam", "soldier2", "helpStep39"},
    {"SceneCompetitiveTeam", "soldier1", "helpStep40"},
    {"SceneCompetitiveTeam", "soldier2", "helpStep41"},
    {"SceneCompetitiveTeam", "team2", "helpStep42"},
    {"SceneCompetitiveTeam", "soldier7", "helpStep43"},
    {"SceneCompetitiveTeam", "soldier7", "helpStep44"},
    {"SceneCompetitiveTeam", "soldier7", "helpStep45"},
    {"SceneCompetitiveTeam", "team3", "helpStep46"},
    {"SceneCompetitiveTeam", "soldier1", "helpStep47"},
    {"SceneCompetitiveTeam", "soldier2", "helpStep48"},
    {"SceneCompetitiveTeam", "soldier1", "helpStep49"},
    {"SceneCompetitiveTeam", "soldier2", "helpStep50"},
    {"SceneCompetitiveTeam", "save", "helpStep51"},
    {"SceneCompetitiveTeam", "back", "helpStep52"},
    {"ScenePvPPrepare", "attack", "helpStep53"},
};

constexpr HelpStep mineGuide[] = {
    {"SceneMenu", "mineBtn", "helpStep32"},         {"SceneMine_prepare", "defend", "helpStep54"},
    {"SceneMine_defend", "soldier1", "helpStep55"}, {"SceneMine_defend", "soldier1", "helpStep56"},
    {"SceneMine_defend", "soldier2", "helpStep57"}, {"SceneMine_defend", "soldier2", "helpStep58"},
    {"SceneMine_defend", "soldier2", "helpStep59"}, {"SceneMine_defend", "soldier2", "helpStep60"},
    {"SceneMine_defend", "save", "helpStep61"},     {"SceneMine_defend", "back", "helpStep62"},
    {"SceneMine_prepare", "attack", "helpStep63"},
};

// Begins on the chapter screen, unlike the guides that start from a button of the main menu.
constexpr HelpStep eliteGuide[] = {
    {"SceneChapter", "1", "helpStep65"},
    {"SceneMap", "elite", "helpStep66"},
    {"SceneMap", "game_onpoint1", "helpStep67"},
};

constexpr HelpStep expeditionGuide[] = {{"SceneMenu", "expeditionBtn", "helpStep35"}};
constexpr HelpStep bossGuide[] = {{"SceneMenu", "bossBtn", "helpStep33"}};
constexpr HelpStep challengeGuide[] = {{"SceneMenu", "challengeBtn", "helpStep34"}};
// Pressing is not enough here: the step counts once the predicate finds the soldier in the team.
constexpr HelpStep teamSoldierGuide[] = {
    {.scene = "ScenePrepare", .key = "soldier3", .text = "helpStep68", .isDone = hasTakenTheCleric}};

struct Guide {
    std::string_view name;
    HelpSteps steps;
};

// A name in guidedFeatures needs a row here, or guideSteps finds no steps for it. "elite" and "s1"
// are missing there because they are not buttons of the main menu.
constexpr Guide guides[] = {
    {"pvpBtn", arenaGuide},   {"mineBtn", mineGuide},           {"expeditionBtn", expeditionGuide},
    {"bossBtn", bossGuide},   {"challengeBtn", challengeGuide}, {"elite", eliteGuide},
    {"s1", teamSoldierGuide},
};

} // namespace

HelpSteps stageSteps(int stage, bool isResumed) {
    switch (stage) {
    case 1:
        return stage1;
    case 2:
        // A player coming straight from the first stage is already on the map, so 2 of the 17 rows
        // are cut and the stage begins at "game_onpoint2". A resumed player gets them all.
        return HelpSteps(stage2).subspan(isResumed ? 0 : resumeSteps);
    case lastHelpStage:
        return stage3;
    default:
        return {};
    }
}

// The name must match exactly, and the empty span for an unknown one lets callers treat it as a
// guide without steps.
HelpSteps guideSteps(std::string_view name) {
    const auto guide = std::ranges::find(guides, name, &Guide::name);
    return guide == std::end(guides) ? HelpSteps() : guide->steps;
}

} // namespace torvane
