/*
 * Edits teams on three different screens, for the squads, for the mine's row and for the defence
 * waves, and compares what the player sees with what the server stores. Each test starts from a
 * recruit with three unlocked soldiers and empty teams, so the food and the order of a team follow
 * from the taps alone. Soldiers fly to and from their places, so a pick ends with a wait. Refused
 * saves must leave the edit marked as changed. Two tests go on to the battle data that is built
 * from a saved team.
 */
#include "catalog/Teams.h"
#include "journeys/Journey.h"
#include "screens/pvp/PvpBattle.h"
#include "shell/params/PvpParams.h"

namespace torvane::dev {

namespace {

using protocol::TeamType;

constexpr double flightMs = 400;

/// A player of this level with soldiers 1, 2 and 7 and no PvP team.
DriverOptions recruit(int level, std::string scene = blankScene) {
    const auto prepare = [level](server::Player& player) {
        player.general.level = level;
        for (protocol::SoldierProgress& soldier : player.soldiers.soldierList) {
            // The other soldiers get level 0, which makes them locked. The tests tap soldier 3 to
            // see that it is turned away.
            soldier.level = soldier.type == 1 || soldier.type == 2 || soldier.type == 7 ? 1 : 0;
        }
        // All three teams are emptied, so that no squad of the sample account adds to the food or
        // the stored lists.
        for (const TeamType type : {TeamType::DefendTeam, TeamType::ExpeditionTeam, TeamType::MineralTeam}) {
            player.team(type) = {};
        }
    };
    return {.prepare = prepare, .scene = std::move(scene)};
}

// The taps follow each other without a pause, and only the last flight is waited for, so the order
// of the picks has to hold while soldiers are still on their way.
void pick(Driver& game, std::initializer_list<int> soldiers) {
    for (const int type : soldiers) {
        game.tap(fmt::format("card.soldier{}", type));
    }
    game.wait(flightMs);
}

std::vector<int> typesOf(const std::vector<protocol::TeamSoldier>& soldiers) {
    std::vector<int> types;
    std::ranges::transform(soldiers, std::back_inserter(types), &protocol::TeamSoldier::type);
    return types;
}

std::vector<int> storedSquad(Driver& game, TeamType type, size_t squad) {
    return typesOf(game.stored().team(type).teamList.at(squad).soldierList);
}

bool isChanged(const Driver& game) {
    return game.app().scenes.currentScene()->getChange();
}

TEST(SquadEditor, KeepsEachSquadWithinItsLimitsAndSavesOnTheWayBack) {
    Driver game(recruit(4, "ScenePvPPrepare"));
    game.tap("btn_tiaozheng");
    // Soldiers 1 and 2 cost 8 food each, so the first four make 32 and fill the squad. Soldier 3
    // is locked, and the last tap finds no free place.
    pick(game, {1, 2, 1, 2, 3, 1});
    EXPECT_EQ(game.text("team1.foodt"), "32/38)");
    EXPECT_THAT(game.texts(), Contains(game.app().language["overlay_place"]));

    game.tap("team2");
    // Soldier 7 costs 12: three make 36 of 38. A place is still free, but 8 more would make 44, so
    // the food limit stops the last one.
    pick(game, {7, 7, 7, 1});
    EXPECT_EQ(game.text("team2.foodt"), "36/38)");
    EXPECT_THAT(game.texts(), Contains(game.app().language["overlay_food"]));
    const std::string power = game.text("zhanlit");

    game.tap("houtui");
    // Leaving with unsaved squads asks first, and the ok button saves them before the way back.
    EXPECT_EQ(game.popupText(), game.app().language["save_change"]);
    game.tap("popup.okBtn");
    game.waitFor("ScenePvPPrepare");
    game.settle();
    EXPECT_THAT(storedSquad(game, TeamType::DefendTeam, 0), ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(storedSquad(game, TeamType::DefendTeam, 1), ElementsAre(7, 7, 7));
    EXPECT_THAT(storedSquad(game, TeamType::DefendTeam, 2), IsEmpty());
    EXPECT_EQ(game.text("defence.power"), power);
}

TEST(SquadEditor, QuickRemovalsTakeTheSoldiersThatWereTouched) {
    Driver game(recruit(10, "SceneCompetitiveTeam"));
    pick(game, {1, 2, 7, 1});
    game.tap("btn_baocun");
    ASSERT_FALSE(isChanged(game));

    for (const char* slot : {"slot1", "slot3", "slot4"}) {
        // No wait between the touches, so each one comes while earlier soldiers are still leaving.
        // If the rest moved up at once, slots 3 and 4 would stand for others, and something else
        // than the soldier 2 from slot 2 would be left.
        game.tapAt(game.centreOf(slot));
        EXPECT_TRUE(isChanged(game));
    }
    game.tap("btn_baocun");
    game.wait(flightMs);
    EXPECT_THAT(storedSquad(game, TeamType::DefendTeam, 0), ElementsAre(2));
    EXPECT_FALSE(isChanged(game)) << "a landing after the save is no change";
}

TEST(SquadEditor, AHeroIsSentAtOnceWithoutTheEditedSquads) {
    Driver game(recruit(10, "SceneCompetitiveTeam"));
    pick(game, {1});
    game.tap("middle.hero4");
    EXPECT_THAT(game.network().requests("team/"), IsEmpty()) << "hero 4 is locked";

    game.tap("middle.hero2");
    server::Player player = game.stored();
    EXPECT_THAT(player.team(TeamType::DefendTeam).heroIds, ElementsAre(player.hero(2)->id));
    // The hero's request must not carry the squads: the stored list stays empty, while soldier 1
    // remains on the screen with 8 food and still counts as unsaved.
    EXPECT_THAT(player.team(TeamType::DefendTeam).teamList, IsEmpty());
    EXPECT_EQ(game.text("team1.foodt"), "8/44)");
    EXPECT_TRUE(isChanged(game));
}

TEST(SquadEditor, TheExpeditionStartsOnlyAfterAGoodSave) {
    Driver game(recruit(8));
    protocol::Opponent guard;
    game.app().api.pvp.getExpeditionAttackPlayers(1).send({}, [&](const protocol::Opponent& reply) { guard = reply; });
    // The reply fills the guard through the callback, so it has to arrive before the guard is
    // handed to the scene.
    game.settle();
    game.gotoScene("SceneCompetitiveTeam", PvpTeamParams{TeamType::ExpeditionTeam, guard, 1});
    EXPECT_EQ(game.text("btn_baocun"), game.app().language["attack_PvP"]);
    pick(game, {7});
    EXPECT_EQ(game.text("team1.foodt"), "12/42)");

    game.network().refuse("ExpeditionTeam", "Err_test");
    game.tap("btn_baocun");
    game.tap("popup.okBtn");
    EXPECT_EQ(game.scene(), "SceneCompetitiveTeam");
    EXPECT_TRUE(isChanged(game));

    game.tap("btn_baocun");
    ASSERT_EQ(game.scene(), "SceneLoading");
    // The cast throws unless the loading scene was given exactly this type of parameters.
    const auto battle = std::any_cast<BattleParams>(game.app().scenes.history().back().params);
    EXPECT_EQ(battle.map, catalog::expeditionMap);
    // Unused squads are handed over as empty lists, so there are three in any case.
    EXPECT_THAT(battle.playerData->soldiers, ElementsAre(ElementsAre("soldier7_level1"), IsEmpty(), IsEmpty()));
    EXPECT_EQ(battle.enemyPlayerData->section, 1);
    EXPECT_EQ(battle.enemyPlayerData->against.name, guard.accountgeneral.name);
    EXPECT_THAT(battle.enemyPlayerData->soldiers.at(0).at(0), testing::MatchesRegex("monsterS.+_level.+_soul."));
}

TEST(MineEditor, SavesTheRowWithThePowerOfThatMoment) {
    Driver game(recruit(5, "SceneMine_defend"));
    const Vec2 list = game.node<Group>("zhong").get("soldiers").contentBounds().centre();
    const Vec2 firstCard = game.centreOf("card[0].soldier_bg") - list;
    // The middle of seven cards is the fourth, so the first lies 3 * 116 = 348 left of it. With
    // the 10 that the row is shifted, that makes 358.
    EXPECT_NEAR(firstCard.x, -358, 0.5) << "seven to a row, 116 apart, 10 left of the middle";
    EXPECT_NEAR(firstCard.y, -60, 0.5);
    pick(game, {3});
    EXPECT_THAT(game.texts(), Contains(game.app().language["overlay_unlock"]));
    // At 8 food each, seven of these eight fit into 60 and make 56; the last would make 64 and is
    // refused.
    pick(game, {1, 1, 2, 2, 2, 2, 1, 1});
    EXPECT_EQ(game.text("info.label1"), "56/60");
    EXPECT_THAT(game.texts(), Contains(game.app().language["overlay_food"]));

    game.network().refuse("MineralTeam", "Err_test");
    game.tap("btn_save");
    game.tap("popup.okBtn");
    EXPECT_TRUE(isChanged(game));

    // Takes the first soldier out of 1, 1, 2, 2, 2, 2, 1, which leaves the six that are stored
    // below.
    game.tapAt(game.centreOf("obj1"));
    game.tap("btn_save");
    const protocol::Team team = game.stored().team(TeamType::MineralTeam);
    EXPECT_THAT(typesOf(team.soldierList), ElementsAre(1, 2, 2, 2, 2, 1));
    // The power is worked out from the row that was saved, so it must not be the one from before
    // the removal.
    EXPECT_EQ(team.fightCapacity, catalog::getTeamPrompt(game.app().catalog, game.app().serverData, team.soldierList));
    EXPECT_FALSE(isChanged(game));
}

TEST(WaveEditor, FillsTheOpenWavesAndHandsThemToTheDrill) {
    Driver game(recruit(10));
    // Has to come before the entry, as the screen is to open with two waves free and the third
    // locked.
    game.edit([](server::Player& player) { player.general.castleBaseList.at(11).level = 2; });
    game.gotoScene("ScenePvPDefend");
    const Box list = game.node<Group>("units").get("scollView").contentBounds();
    EXPECT_EQ(list.height(), 343 - 2 * 35) << "raised by 35 at its lower edge";
    EXPECT_NEAR(list.top, game.node("units.bg.skillBg").contentBounds().top + 19, 0.5);
    EXPECT_EQ(game.text("wave2.label1"), "0/54");
    EXPECT_TRUE(game.isShown("wave3.lock"));

    game.tap("btn_changge");
    game.tap("btn_hero2");
    game.waitFor("ScenePvPDefend");
    EXPECT_EQ(game.text("head.label"), game.app().language["lv"] + std::to_string(game.stored().hero(2)->level));

    game.tap("btn_setting");
    game.tap("btn_manoeuvre");
    const std::vector<int> first = storedSquad(game, TeamType::DefendTeam, 0);
    ASSERT_THAT(first, SizeIs(testing::Ge(4)));
    // Both open waves are filled alike, and the locked third stays empty.
    EXPECT_EQ(storedSquad(game, TeamType::DefendTeam, 1), first);
    EXPECT_THAT(storedSquad(game, TeamType::DefendTeam, 2), IsEmpty());

    EXPECT_EQ(game.scene(), "ScenePvPDefend");
    const EnemyPlayerData drill = drillSetUp(game.app().serverData);
    ASSERT_THAT(drill.waves, SizeIs(4));
    // The drill turns the player's own first wave into enemies. Its second soldier keeps type and
    // level in the unit's name and stands at distance 200.
    EXPECT_EQ(drill.waves[0].at(1).unit, fmt::format("monsterS{}_level1", first[1]));
    EXPECT_EQ(drill.waves[0].at(1).distance, 200);
    EXPECT_EQ(drill.hero->name, "hero2");
}

} // namespace

} // namespace torvane::dev
