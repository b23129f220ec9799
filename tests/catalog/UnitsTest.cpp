/*
 * Pins down the records that the catalogue works out for soldiers, heroes, monsters, bosses,
 * castles and towers from an id, a level and a player's progress. A lookup is dereferenced at once
 * where the record must exist and tested with EXPECT_FALSE where there must be none. Some tests
 * change the fixture's player first, to show which upgrades reach a record and which do not; {} in
 * the player's place means no progress at all. The expected values are literal, so a change to the
 * growth rules or the data shows up here.
 */
#include "catalog/Fixture.h"
#include "catalog/Teams.h"

namespace torvane::catalog {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using Units = CatalogTest;

TEST_F(Units, SoldiersGrowWithLevelAndSoul) {
    struct Case {
        const char* name;
        int level, soul;
        // The name gives the order of the six numbers. Dps is compared with opeval, Siege with
        // opeval2 and Rating with strength.
        std::array<double, 6> hpPowerDpsSiegeRatingPrice;
    };
    // Soul raises the fighting values but not the price: soldier1 at level 10 goes from 254 to 650
    // hp between soul 3 and 9, while the upgrade costs 2500 in both cases.
    for (const Case& each :
         {Case{"soldier1", 1, 0, {110, 6, 5, 3, 52, 100}}, Case{"soldier1", 2, 0, {119, 7, 6, 4, 66, 100}},
          Case{"soldier1", 10, 3, {254, 25, 20, 12, 501, 2500}}, Case{"soldier1", 10, 9, {650, 78, 62, 37, 3998, 2500}},
          Case{"soldier10", 1, 0, {320, 20, 9, 14, 429, 200}},
          Case{"soldier2", 50, 99, {400, 230, 214, 128, 9430, 72100}}}) {
        const SoldierRecord soldier = *catalog.soldierList.getSoldierInfo({}, each.name, each.level, each.soul);
        EXPECT_THAT(each.hpPowerDpsSiegeRatingPrice,
                    ElementsAre(soldier.hp, soldier.power, soldier.opeval, soldier.opeval2, soldier.strength,
                                soldier.upgradePrice))
            << each.name << " " << each.level;
    }
    EXPECT_EQ(catalog.soldierList.getSoldierInfo({}, "soldier1")->bestCombat, 7);
    EXPECT_EQ(catalog.soldierList.find("soldier1")->foodcost, 8);
    EXPECT_EQ(catalog.soldierList.find("soldier9")->unlockPrice, 200000);
    EXPECT_EQ(catalog.soldierList.getSoulNum("soldier9", 9), 150);
    // Soul level 9 is the last that has a number; from there on a caller must expect an empty
    // result.
    EXPECT_FALSE(catalog.soldierList.getSoulNum("soldier9", 10));
    EXPECT_EQ(catalog.soldierList.unlockedBy({2, 3}), 12);
    EXPECT_FALSE(catalog.soldierList.unlockedBy({1, 4}));
}

TEST_F(Units, ASoldierTakesOnlyItsOwnProgress) {
    // Leaves an entry for soldier1 alone, so that soldier2 below is one the player has no progress
    // for.
    player.soldiers.soldierList.resize(1);
    player.soldiers.find(1)->level = 7;
    player.soldiers.find(1)->soulLevel = 3;
    // Without a level in the call, level and soul come from the player's entry.
    const SoldierRecord own = *catalog.soldierList.getSoldierInfo(player, "soldier1");
    EXPECT_EQ(own.level, 7);
    EXPECT_EQ(own.json, "spine/soldiers/soldier1_lv3.json");
    EXPECT_EQ(own.hp, catalog.soldierList.getSoldierInfo(player, "soldier1", 7, 3)->hp);
    // The soul level is reported only if the caller passed one. The equal hp above shows that the
    // player's soul 3 was still counted in.
    EXPECT_FALSE(own.soulLevel);
    // An explicit 0 is kept as a value and is not the same as an empty soulLevel.
    EXPECT_EQ(catalog.soldierList.getSoldierInfo(player, "soldier1", 7, 0)->soulLevel, 0);
    const SoldierRecord unknown = *catalog.soldierList.getSoldierInfo(player, "soldier2");
    // A soldier without an entry is treated as one of level 1 and does not fail.
    EXPECT_EQ(unknown.level, 1);
    EXPECT_EQ(unknown.json, "spine/soldiers/soldier2_lv1.json");
}

TEST_F(Units, EveryAbilityThatTheRosterShowsHasItsKey) {
    const std::vector<AbilityName>& names = catalog.soldierList.soldierSpecialName();
    // Must stop the test on failure, since front() and back() below are undefined on an empty
    // list.
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front().key, "JiTui");
    EXPECT_EQ(names.front().id, "01_jitui");
    EXPECT_EQ(names.back().key, "XuanFengZhan");
    EXPECT_EQ(names.back().id, "16_xuanfengzhan");
    // The types of the soldiers that carry each ability, in the order of the roster, because the
    // lists are compared with their order.
    const std::pair<const char*, std::vector<int>> listedBy[] = {
        {"ChuanCi", {5, 7, 8, 10, 11, 13}}, {"KangYun", {5, 8, 10, 11, 15}}, {"DunQiang", {8}}, {"JianShe", {6, 14}}};
    for (const auto& [key, soldiers] : listedBy) {
        // Soldiers are tagged with the id and not with the key, so the key has to be translated
        // first. The result is dereferenced unchecked: each key in the table must be in names.
        const std::string& id = std::ranges::find(names, key, &AbilityName::key)->id;
        std::vector<int> listing;
        for (const SoldierRecord& soldier : catalog.soldierList.all()) {
            if (std::ranges::find(soldier.special, id, &AbilityTag::id) != soldier.special.end()) {
                listing.push_back(soldier.type);
            }
        }
        EXPECT_EQ(listing, soldiers) << key;
    }
}

TEST_F(Units, HeroesGrowWithSkillsAndSoul) {
    const HeroRecord first = *catalog.heroList.getHeroInfo({}, {"hero1", 0, SkillLevels{1, 0, 0, 0}});
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the commas between the braces.
    EXPECT_THAT((std::array<double, 5>{200, 10, 13, 99, 200}),
                ElementsAre(first.hp, first.power, first.opeval, first.strength, first.upgradePrice));
    // 7.2 has no exact form in a double and needs the tolerant matcher; 1.5 has one and can be
    // compared directly.
    EXPECT_THAT(first.skill2Params, ElementsAre(DoubleEq(7.2), 1.5));
    EXPECT_DOUBLE_EQ(first.halo->haloParam.value, 1.09);
    EXPECT_FALSE(first.soulGemMax);

    const HeroRecord archer = *catalog.heroList.getHeroInfo({}, {"hero2", 10, SkillLevels{5, 5, 5, 5}, {}, 3});
    // Not the same five fields as for the first hero: here they are hp, power, strength, halo
    // range and soulGemMax. The last is dereferenced, so it must be set for this hero, whereas it
    // is empty for the other two.
    EXPECT_THAT((std::array<double, 5>{294, 54, 1667, 140, 30}),
                ElementsAre(archer.hp, archer.power, archer.strength, archer.halo->haloRange, *archer.soulGemMax));

    const HeroRecord witch = *catalog.heroList.getHeroInfo({}, {"hero4", 50, SkillLevels{1, 1, 11, 3}, {}, 12});
    EXPECT_EQ(witch.hp, 1260);
    EXPECT_FALSE(witch.soulGemMax);
    EXPECT_DOUBLE_EQ(witch.halo->haloParam.value, 0.1);
    EXPECT_THAT(witch.skill3Params, ElementsAre(13));
}

TEST_F(Units, OnlyThePlayersHeroWearsThePlayersUpgrades) {
    player.hero(1)->level = 1;
    player.hero(1)->skillLevels = {1, 0, 0, 0};
    // A reference into the player's equipment, so the changes to the sword further down act on the
    // player at once.
    protocol::EquipmentPiece& sword = *player.equipment.piece(1, weaponType, 1);
    sword.equipped = true;
    // The hero's own 10 and 5 from the sword that has just been put on.
    EXPECT_EQ(catalog.heroList.getHeroInfo(player, {"hero1"})->power, 15);
    EXPECT_EQ(getHeroPrompt(catalog, player, 1), 148);

    sword.normalLevel = 11;
    sword.level = 2;
    // The two levels of the sword add up separately, 11 and 6 on top of the 15 from before, which
    // makes 32.
    EXPECT_EQ(catalog.heroList.getHeroInfo(player, {"hero1"})->power, 10 + 5 + 11 + 6);
    // The braces make a span of one piece from a pointer and a count. An opponent built this way
    // reaches 21: the 11 that the player's own lookup adds is missing.
    const HeroRecord opponent = *catalog.heroList.getPVPEnemyHeroInfo(getHero(*player.hero(1), {&sword, 1}));
    EXPECT_EQ(opponent.power, 10 + 5 + 6);
    EXPECT_EQ(opponent.physics.attack, "Enemyhero1_attack");
    EXPECT_TRUE(opponent.otherIdTable.contains(UnitKind::Soldier));

    // This lookup takes nothing but an id, so the player's sword has no way into the result.
    const HeroRecord& ally = *catalog.heroList.getNPCHeroInfo("hero1_1");
    EXPECT_EQ(ally.hp, 330);
    EXPECT_EQ(ally.power, 63);
    EXPECT_THAT(ally.skillLevel, ElementsAre(5, 8, 7, 5));
}

TEST_F(Units, HeroPrices) {
    const auto price = [&](HeroUpgrade kind, int level) {
        return *catalog.heroList.getUpgradePrice("hero2", kind, level);
    };
    // The step from level 0 is priced apart from the rest: 500000, against 92400 at level 49.
    EXPECT_EQ(price(HeroUpgrade::Level, 0), 500000);
    EXPECT_EQ(price(HeroUpgrade::Level, 49), 92400);
    EXPECT_EQ(price(HeroUpgrade::Skill1, 0), 100);
    EXPECT_EQ(price(HeroUpgrade::Skill3, 10), 4200);
    EXPECT_EQ(price(HeroUpgrade::Skill4, 10), 6600);
    EXPECT_EQ(price(HeroUpgrade::Skill4, 0), -2000);
}

TEST_F(Units, MonstersAndBossesGrowWithoutRounding) {
    const auto monster = [&](const char* id) { return *catalog.monsterList.getMonsterInfo(player, id); };
    EXPECT_EQ(catalog.monsterList.all().size(), 64u);
    // Half a point of hp has to survive; rounding here would change the outcome of the lookup.
    EXPECT_EQ(monster("monster130_level2").hp, 397.5);
    EXPECT_EQ(monster("monster5_level31").critPro, 100);
    EXPECT_EQ(monster("monster218_level10").hp, 2805);
    // The created unit may be named with a level, as here, or without one, as in the next line, so
    // its reader has to accept both.
    EXPECT_EQ(monster("monster7").createMonsterName, "monster2_level1");
    EXPECT_EQ(monster("monster107_level20").createMonsterName, "monster8");
    // monster101 borrows the picture of monster1 but has a physics role of its own.
    EXPECT_EQ(monster("monster101").json, "spine/monsters/monster1.json");
    EXPECT_EQ(monster("monster101").physics.role, "m101s");
    EXPECT_EQ(catalog.bossList.getBossInfo("boss1_level1000")->hp, 121080);

    // An S after "monster" gives a copy of a soldier: the record keeps the name soldier9, while
    // its physics role is an enemy's and its halo lists monsters.
    const UnitRecord copy = monster("monsterS9_level5_soul2");
    EXPECT_EQ(copy.name, "soldier9");
    EXPECT_EQ(copy.hp, 208);
    EXPECT_EQ(copy.physics.role, "Enemys9s");
    EXPECT_TRUE(copy.halo->otherIdTable.contains(UnitKind::Monster));
}

TEST_F(Units, CastlesFollowTheirOwnersSkills) {
    const auto economy = [&](const char* id, int level) {
        // A single number serves as the level for the castle, in place of a list of skills.
        const CastleRecord castle = *catalog.baseList.getBaseInfo(id, CastleLevels(level));
        // The factor 1. turns whole numbers into doubles, because a braced list refuses to narrow
        // an integer variable.
        return std::vector<double>{castle.hp,          1. * castle.food,  1. * castle.foodRT,
                                   1. * castle.exFood, 1. * castle.magic, 1. * castle.magicRT};
    };
    EXPECT_THAT(economy("base_decorateSnow", 10), ElementsAre(770, 77, 642, 9, 95, 678));
    EXPECT_THAT(economy("ship", 500), ElementsAre(99999999999, 197, 456, 49, 295, 260));
    // Here the level comes out of the id, and the decoration behind it must not get in the way.
    EXPECT_EQ(catalog.baseList.getBaseInfo("baseEnemy_level10_decorateSnow")->parts->tower2.power, 17.5);

    const CastleRecord opponents = *catalog.baseList.getBaseInfo("baseEnemyPVP", CastleLevels(50));
    EXPECT_EQ(opponents.id, UnitKind::Monster);
    EXPECT_EQ(opponents.parts->tower2.power, 101);
    EXPECT_EQ(opponents.parts->tower2.bulletOffset2, (Offset{-270, -260}));

    // A list with one skill only: type 10 is read as Tower and gives 7, while Walls, which has no
    // entry, falls back to 1.
    std::vector<protocol::CastleEntry> shortList(1);
    shortList[0].type = 10;
    shortList[0].level = 7;
    EXPECT_EQ(CastleLevels(shortList)[CastleSkill::Tower], 7);
    EXPECT_EQ(CastleLevels(shortList)[CastleSkill::Walls], 1);
}

TEST_F(Units, TowersGainAStorey) {
    // The second shooter arrives with level 8, so both sides of the step are checked.
    EXPECT_FALSE(catalog.towerList.getTowerInfo(7).parts.shooter2);
    EXPECT_EQ(catalog.towerList.getTowerInfo(8).parts.shooter2->json, "spine/towers/wfts01.json");
    EXPECT_EQ(catalog.towerList.getTowerInfo(99).hp, 2650);
    EXPECT_EQ(catalog.towerList.getTowerInfo(10, Side::Enemy).supply, (Supply{{0, 19}, {100, 19}}));

    const TowerRecord tall = *catalog.towerList.getEnemyTowerInfo("towerEnemy_normal_level45");
    EXPECT_EQ(tall.parts.top.json, "spine/towers/dftd07.json");
    EXPECT_EQ(tall.parts.shooter2->power, 91);
    // An enemy's slow tower takes the same step later, between levels 10 and 11.
    EXPECT_FALSE(catalog.towerList.getEnemyTowerInfo("towerEnemy_slow_level10")->parts.shooter2);
    EXPECT_EQ(catalog.towerList.getEnemyTowerInfo("towerEnemy_slow_level11")->parts.shooter2->bulletJson,
              "spine/towers/bullet_dfts07.json");
}

TEST_F(Units, OddValuesGiveNoRecordOrAHarmlessOne) {
    // None of these ids leads to a record: some have a number or name that is not in the lists,
    // and boss1_levelx has a level that is no number.
    EXPECT_FALSE(catalog.soldierList.getSoldierInfo(player, "soldier16"));
    EXPECT_FALSE(catalog.monsterList.getMonsterInfo(player, "monster103"));
    EXPECT_FALSE(catalog.monsterList.getMonsterInfo(player, "monsterS99_level2"));
    EXPECT_FALSE(catalog.bossList.getBossInfo("boss1_levelx"));
    EXPECT_FALSE(catalog.towerList.getEnemyTowerInfo("towerEnemyPVP"));
    EXPECT_FALSE(catalog.heroList.getNPCHeroInfo("hero5_1"));
    // This lookup still gives a record for hero2, with a strength of 0, so a caller cannot tell
    // from an empty result that there is nothing to show.
    EXPECT_EQ(catalog.heroList.getHeroAllInfo(player, "hero2")->strength, 0);
    // The largest possible level must not overflow: a strength that wrapped round to a negative
    // number would fail here.
    EXPECT_GT(catalog.soldierList.getSoldierInfo(player, "soldier5", INT32_MAX)->strength, 0);
}

TEST_F(Units, StoredTeamsBecomeUnitIds) {
    std::vector<protocol::TeamSoldier> team(2);
    team[0].type = 3;
    team[0].level = 12;
    team[0].soulLevel = 2;
    team[1].type = team[1].level = 1;
    // Type 3 at level 12 with soul 2 becomes monsterS3_level12_soul2. The second entry has no soul
    // level set and gets no soul part.
    EXPECT_THAT(getEnemy(team), ElementsAre("monsterS3_level12_soul2", "monsterS1_level1"));
    // The player's side drops the soul level from the id, even where the entry has one.
    EXPECT_THAT(getPlayer(team), ElementsAre("soldier3_level12", "soldier1_level1"));
    EXPECT_EQ(getTeamFood(catalog, team), 23);
    // Only the second entry, a soldier1 of level 1, is passed on. 52 is the strength the first
    // test expects of it.
    EXPECT_EQ(getServerTeamPrompt(catalog, player, std::span(team).last(1)), 52);
}

} // namespace
} // namespace torvane::catalog
