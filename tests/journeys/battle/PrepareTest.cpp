/*
 * Checks the way from the preparation screen into a battle: choosing heroes and soldiers, buying
 * slots and units, paying for the start, and loading the right scene. Most cases build a player
 * with playerAt, open a level, tap, and then compare three views of the team: what the screen
 * shows, what the app holds in serverData and what the server has stored. These can differ on
 * purpose, since a level's own restrictions change the app's team without being saved. Waits
 * matter, because a soldier's move is saved only when it ends.
 */
#include "catalog/GameData.h"
#include "journeys/battle/FlowJourney.h"
#include "screens/battle/loading/Preload.h"
#include "screens/battle/loading/SceneLoading.h"

namespace torvane::dev {

namespace {

using protocol::TeamType;
using server::Player;

// Time for one soldier's move to finish; a tap on another soldier before that is ignored.
constexpr double moveMs = 400;
constexpr double noticeMs = 500;

// Keeps the order of the slots, so comparisons with ElementsAre check places as well as members.
std::vector<int> typesOf(const protocol::Team& team) {
    std::vector<int> types;
    for (const protocol::TeamSoldier& soldier : team.soldierList) {
        types.push_back(soldier.type);
    }
    return types;
}

std::vector<int> storedTeam(Driver& game) {
    return typesOf(game.stored().currentTeam(TeamType::Team));
}

// The log is cleared after the screen opens, so that later counts cover only what the player's
// taps send.
void open(Driver& game, catalog::MapId map, bool isElite = false) {
    game.gotoScene("ScenePrepare", PrepareParams{map, isElite});
    game.network().clearLog();
}

void tapAndWait(Driver& game, std::string_view path, double ms) {
    game.tap(path);
    game.wait(ms);
}

TEST(Prepare, OneSoldierMovesAtATimeAndEachMoveIsSaved) {
    Driver game =
        playerAt({1, 5}, [](Player& player) { player.soldiers.find(4)->level = player.soldiers.find(7)->level = 1; });
    open(game, {1, 5});
    game.tap("soldier2");
    // Comes while soldier 2 is still moving, so it is dropped: one request follows and soldier 4
    // stays out.
    game.tap("soldier4");
    EXPECT_THAT(game.network().requests("team/"), IsEmpty());
    game.wait(moveMs);
    EXPECT_THAT(game.network().requests("team/"), SizeIs(1));
    EXPECT_THAT(storedTeam(game), ElementsAre(1, 2));

    tapAndWait(game, "soldier4", moveMs);
    // The player has three slots and they are full by now, so soldier 7 cannot join.
    tapAndWait(game, "soldier7", moveMs);
    EXPECT_THAT(storedTeam(game), ElementsAre(1, 2, 4));

    // Dismissing the first slot leaves 2 and 4. The tap on soldier 4, who is already in the team,
    // then takes him out too, and soldier 2 has moved up to the first slot.
    tapAndWait(game, "chooseSoldier1.member", moveMs);
    tapAndWait(game, "soldier4", moveMs);
    EXPECT_THAT(storedTeam(game), ElementsAre(2));
    EXPECT_EQ(game.node<UnitIcon>("chooseSoldier1.member").unitId(), "soldier2");
    EXPECT_FALSE(game.isShown("soldier4.select"));
}

TEST(Prepare, ASoldierThatALateReplyTookFromTheTeamCannotBeDismissed) {
    Driver game = playerAt({1, 5});
    open(game, {1, 5});
    ASSERT_TRUE(game.isShown("chooseSoldier1.member"));
    // Empties the app's copy of the team while the slot still shows its soldier. The tap must cope
    // with a soldier who is no longer listed and just clear the slot; the next one to join is then
    // alone in the team.
    game.app().serverData.team(TeamType::Team)->soldierList.clear();
    tapAndWait(game, "chooseSoldier1.member", moveMs);
    EXPECT_FALSE(game.isShown("chooseSoldier1.member"));
    tapAndWait(game, "soldier2", moveMs);
    EXPECT_THAT(storedTeam(game), ElementsAre(2));
}

TEST(Prepare, ALevelsRestrictionsChangeTheTeamOnlyHere) {
    Driver game = playerAt({1, 5}, [](Player& player) {
        player.hero(4)->level = player.hero(2)->level = 1;
        player.team(TeamType::Team).heroIds = {player.hero(4)->id};
    });
    // This level does not allow hero 4, the one in the saved team, so hero 1 stands in for him.
    open(game, {1, 3});
    EXPECT_EQ(game.node<UnitIcon>("chooseHero.member").unitId(), "hero1");
    EXPECT_TRUE(game.isShown("hero4.limit"));
    EXPECT_FALSE(game.isShown("btn_configBtn"));
    tapAndWait(game, "chooseSoldier1.member", moveMs);
    tapAndWait(game, "soldier2", moveMs);
    // The app's team now includes soldier 7, yet nothing has been sent, so the stored team is
    // still the player's own.
    EXPECT_THAT(typesOf(*game.app().serverData.team(TeamType::Team)), ElementsAre(1, 2, 7));
    EXPECT_THAT(game.network().requests(), IsEmpty());

    // The soldier who was only lent leaves again, and the next save sends all of it.
    game.gotoScene(blankScene);
    open(game, {1, 5});
    game.tap("hero2");
    EXPECT_THAT(storedTeam(game), ElementsAre(1, 2));
    EXPECT_THAT(game.stored().currentTeam(TeamType::Team).heroIds, ElementsAre(game.stored().hero(2)->id));
}

TEST(Prepare, ASoldierThatTheLevelLendsLooksLentAndPlacedNotLocked) {
    // At level 0 the player does not own soldier 7, so his place in the team can come only from
    // the level.
    Driver game = playerAt({1, 3}, [](Player& player) { player.soldiers.find(7)->level = 0; });
    open(game, {1, 3});
    const std::string& lent = game.app().language["prepare_lent"];
    const auto& cell = game.node<UnitIcon>("soldier7.avatar.portrait");
    EXPECT_FALSE(cell.isLocked());
    EXPECT_TRUE(game.isShown("soldier7.select"));
    EXPECT_EQ(game.text("soldier7.avatar.portrait.lv.value"), lent);
    EXPECT_EQ(game.text("chooseSoldier3.member.lv.value"), lent);

    EXPECT_NE(game.text("soldier2.avatar.portrait.lv.value"), lent);
    EXPECT_TRUE(game.node<UnitIcon>("soldier4.avatar.portrait").isLocked());
}

TEST(Prepare, ASlotOpensOnlyWhenTheServerHasSoldIt) {
    Driver game = playerAt({1, 5}, [](Player& player) { player.general.diamonds = 250; });
    open(game, {1, 5});
    // Makes the first attempt to buy fail, so the slot must stay locked until the retry from the
    // popup succeeds.
    game.network().fail("users/");
    game.tap("chooseSoldier5.locked");
    tapAndWait(game, "btn_ok", noticeMs);
    EXPECT_TRUE(game.isShown("chooseSoldier4.locked"));

    tapAndWait(game, "popup.okBtn", noticeMs);
    // Slots open in order: the tap was on the fifth, but the fourth is the one sold. It costs 200,
    // which takes 250 diamonds down to 50.
    EXPECT_FALSE(game.isShown("chooseSoldier4.locked"));
    EXPECT_TRUE(game.isShown("chooseSoldier5.locked"));
    EXPECT_EQ(game.stored().general.soldierLimit, 4);
    EXPECT_EQ(game.stored().general.diamonds, 50);
}

TEST(Prepare, ALockedSoldierIsBoughtAndCanThenJoin) {
    Driver game = playerAt({1, 5}, [](Player& player) { player.general.coins = 1'000'000; });
    open(game, {1, 5});
    game.tap("soldier4");
    tapAndWait(game, "btn_unlockBtn", noticeMs);
    EXPECT_EQ(game.stored().general.coins, 1'000'000 - game.app().catalog.soldierList.find("soldier4")->unlockPrice);
    EXPECT_EQ(game.stored().soldiers.find(4)->level, 1);
    tapAndWait(game, "soldier4", moveMs);
    // Buying only unlocks the soldier; it takes another tap to put him in the team.
    EXPECT_THAT(storedTeam(game), ElementsAre(1, 4));
}

TEST(Prepare, TheOneKeyTeamBuysWhatItLacksAndFillsAnyTeam) {
    // Starts once from soldiers 2 and 1, in that order, and once from nobody; both must end as the
    // same ordered team.
    for (const bool isEmpty : {false, true}) {
        Driver game = playerAt({2, 1}, [isEmpty](Player& player) {
            player.general.coins = 0;
            player.general.diamonds = 5000;
            player.team(TeamType::Team).soldierList = {{.type = 2, .level = 1}, {.type = 1, .level = 1}};
            player.team(TeamType::Team).soldierList.resize(isEmpty ? 0 : 2);
        });
        open(game, {1, 1}, true);
        game.tap("btn_configBtn");
        tapAndWait(game, "popup.okBtn", noticeMs);
        // Allows for the popup and for two soldiers moving in one after the other.
        tapAndWait(game, "popup.okBtn", noticeMs + 2 * moveMs);

        const catalog::SoldierCatalog& soldiers = game.app().catalog.soldierList;
        const int coins = soldiers.find("soldier3")->unlockPrice + soldiers.find("soldier13")->unlockPrice;
        EXPECT_THAT(storedTeam(game), ElementsAre(1, 2, 3, 13));
        EXPECT_EQ(game.stored().general.soldierLimit, 4);
        EXPECT_EQ(game.stored().soldiers.find(13)->level, 1);
        // With no coins at hand, everything is paid in diamonds: 200 for the fourth slot, plus
        // both unlock prices, which are added up before they are converted.
        EXPECT_EQ(game.stored().general.diamonds, 5000 - 200 - catalog::coinsToDiamonds(coins));
    }
}

TEST(BattleStart, MissingActionPointsAreOfferedAndThenTheStoryIsTold) {
    Driver game = playerAt({1, 5}, [](Player& player) {
        // One short of the 6 that this level takes.
        player.general.actions = 5;
        player.general.diamonds = 50;
    });
    open(game, {1, 5});
    EXPECT_EQ(game.text("apConsume"), "-6");
    game.tap("btn_playBtn");
    EXPECT_THAT(game.network().last().url, testing::AllOf(HasSubstr("actions=6"), HasSubstr("removeAction=2")));
    tapAndWait(game, "popup.use", noticeMs);
    // Buying action points does not start the battle; the player has to tap play again.
    EXPECT_EQ(game.scene(), "ScenePrepare");

    game.tap("btn_playBtn");
    EXPECT_EQ(game.stored().general.actions, 123);
    // Each tap shows the next line, and the tap on the last one moves on to loading.
    for (const catalog::StoryLine& line : game.app().catalog.levels.story({1, 5})->lines) {
        EXPECT_EQ(game.text("mainText.mainText"), game.app().language[line.text]);
        game.tapAt(game.app().engine.centre());
    }
    EXPECT_EQ(game.scene(), "SceneLoading");
    // Loading still shows after 1300 ms and must give way to the battle within 400 more.
    game.wait(1300);
    EXPECT_EQ(game.scene(), "SceneLoading");
    game.waitFor("SceneGame", 400);
}

TEST(BattleStart, AWonLastLevelTellsItsStoryNoMore) {
    // Having reached 2-1, the player has already won 1-18, so play goes straight to loading.
    Driver game = playerAt({2, 1});
    open(game, {1, 18});
    game.tap("btn_playBtn");
    EXPECT_EQ(game.scene(), "SceneLoading");
}

TEST(BattleStart, AChallengeTakesAnAttemptAndIsRefusedWithoutOne) {
    Driver game({.prepare = [](Player& player) { player.general.towerCount = 1; }, .scene = blankScene});
    open(game, {catalog::towerPushWorld, 1});
    game.tap("btn_playBtn");
    EXPECT_EQ(game.scene(), "SceneLoading");
    EXPECT_EQ(game.stored().general.towerCount, 0);

    open(game, {catalog::towerPushWorld, 1});
    game.tap("btn_playBtn");
    EXPECT_EQ(game.overlay(), "SceneOverlay_all");
    // The refusal is decided in the app: no request has gone out since the screen was opened.
    EXPECT_THAT(game.network().requests(), IsEmpty());
}

TEST(Loading, EachBattleHasItsScene) {
    // The same map leads to different scenes when it is elite, and a plain SceneGame passed in by
    // name still gives way to the level's own variant, as 1-10 shows.
    const std::pair<BattleParams, std::string> routes[] = {
        {{.map = {1, 2}}, "SceneGame_T1"},
        {{.map = {1, 2}, .isElite = true}, "SceneGame"},
        {{.map = {1, 10}, .sceneName = "SceneGame"}, "SceneGame_T3"},
        {{.map = {catalog::eventWorld, 2}}, "SceneGame_SpecialEvent"},
        {{.map = catalog::prologueMap, .sceneName = "SceneGame_Zero"}, "SceneGame_Zero"},
        {{.map = catalog::mineMap}, "SceneGame_PVP_Mine"}};
    for (const auto& [battle, scene] : routes) {
        EXPECT_EQ(battleSceneOf(battle), scene) << battle.map.text();
    }
}

TEST(Loading, EveryLevelPreloadsFilesThatExist) {
    Driver game({.scene = blankScene});
    App& app = game.app();
    for (const bool isElite : {false, true}) {
        for (const auto& [map, level] : app.catalog.levels.all(isElite)) {
            // Each file is loaded on its own, so a failure names its level and file and the rest
            // are still tried.
            for (const std::string& file : skeletonsToPreload(app.catalog, app.serverData, {map, isElite})) {
                EXPECT_NO_THROW(app.ui.spineEditor.preloadJsonFile(file)) << map.text() << " " << file;
            }
        }
    }
}

} // namespace

} // namespace torvane::dev
