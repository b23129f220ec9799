/*
 * Saves heroes, soldiers, teams and equipment the way a client does: it reads the present state,
 * changes some fields and posts the object back, often with the general attached. The checks show
 * which fields the server takes over, which it ignores and what a repeated save leaves alone.
 * Costs travel either as a change or as a whole general.
 */
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

using Roster = ServerTest;

TEST_F(Roster, AnUnlockIsPaidOnceAndOpensTheFirstSkill) {
    const Caller caller = join(SampleStage::Start);
    const int coins = caller.general().coins;
    HeroProgress hero = caller.get<HeroList>("hero").at(1);
    const std::string path = fmt::format("hero/{}", hero.id);
    hero.level = 1;
    hero.isUnlock = true;
    // The price is one coin more than the player owns, which would leave -1, so the unlock must be
    // refused.
    hero.accountGeneral = {.change = GeneralChange{.coins = -coins - 1}};
    EXPECT_EQ(caller.refusal(path, toText(hero)), "Err_coins");

    hero.accountGeneral->change->coins = -100;
    caller.post(path, toText(hero));
    const auto saved = caller.post<HeroProgress>(path, toText(hero));
    // The second save charges nothing more. The request carried a change, while the answer brings
    // the whole general.
    EXPECT_EQ(saved.accountGeneral->whole->coins, coins - 100);
    EXPECT_EQ(saved.skillLevels, (std::array{1, 0, 0, 0}));
    EXPECT_FALSE(saved.isUnlock);
}

TEST_F(Roster, UpgradesCountByDifferenceAndTheSecondSoulLevelOpensTheLastSkill) {
    const Caller caller = join(SampleStage::Start);
    HeroList heroes = caller.get<HeroList>("hero");
    heroes[0].level = 2;
    heroes[0].soulLevel = 2;
    heroes[0].isLevelUpgrade = true;
    heroes[0].accountGeneral = {.whole = caller.general()};
    caller.post("hero", toText(heroes));
    // Upgrades are found by comparing with the stored level. The repeat sends level 2 against a
    // stored 2, so it adds no second upgrade to the day's count.
    caller.post("hero", toText(heroes));
    const Player player = stored(caller);
    EXPECT_EQ(player.timesToday(Deed::HeroUpgrade), 1);
    EXPECT_EQ(player.heroes[0].skillLevels[3], 1);
    EXPECT_EQ(player.general.coins, heroes[0].accountGeneral->whole->coins);
}

TEST_F(Roster, ATeamSaveBringsTheOneKeySlotAndUnlocks) {
    const Caller caller = join(SampleStage::Start);
    General general = caller.general();
    const int coins = general.coins;
    general.soldierLimit = 4;
    // A team save may raise the soldier limit but must not set the balance, so this value has to
    // be ignored.
    general.coins = 1;
    auto team = caller.get<Team>("team/Team");
    team.soldierList = {{.type = 3}, {.type = 1}};
    team.allSoldiers = caller.get<SoldierTable>("soldier");
    // Level 1 unlocks the soldier along with the save of the team that uses it.
    team.allSoldiers->find(3)->level = 1;
    team.accountGeneral = {.whole = general};
    const auto saved = caller.post<Team>("team/Team", toText(team));
    EXPECT_FALSE(saved.allSoldiers || saved.accountGeneral);
    EXPECT_EQ(caller.general().soldierLimit, 4);
    EXPECT_EQ(caller.general().coins, coins);

    SoldierUpdate update{caller.get<SoldierTable>("soldier")};
    update.find(3)->level = 2;
    caller.post("soldier", toText(update));
    // The team was saved without levels, yet it shows level 2: the level comes from the soldier
    // table when the team is read.
    const TeamSoldier first = caller.get<Team>("team/Team").soldierList.at(0);
    EXPECT_EQ(std::pair(first.type, first.level), std::pair(3, 2));
    EXPECT_TRUE(caller.get<Team>("team/MineralTeam").accountGeneral->whole);
}

TEST_F(Roster, EquipmentIsStoredSlotBySlot) {
    const Caller caller = join(SampleStage::Start);
    caller.post("equipment/list/", R"([{"heroType":2,"equipmentType":3,"items":[{"quality":4,"soulGem":3}]}])");
    // The second list names another hero and slot and must leave the first piece in place. A piece
    // is looked up by hero type, equipment type and quality.
    caller.post("equipment/list/", R"([{"heroType":1,"equipmentType":1,"isLevelup":true,
        "items":[{"quality":1,"inBag":1,"normalLevel":2,"equipped":true}]}])");
    const EquipmentGrid grid = serverEquipmentToLocal(caller.get<EquipmentList>("equipment"), {});
    EXPECT_EQ(grid.piece(2, 3, 4)->soulGem, 3);
    EXPECT_EQ(grid.piece(1, 1, 1)->normalLevel, 2);
    EXPECT_TRUE(grid.piece(1, 1, 1)->equipped);
}

} // namespace
} // namespace torvane::server
