/*
 * Checks the catalogue's figures and the bookkeeping of what a player gains: equipment, gems,
 * drops, task rewards, products and menus. The tests read the game's own data, so their numbers
 * change with it. Those about gains alter a player who starts with empty records, and since each
 * step builds on the amounts left by the one before, the order of the calls within a test matters.
 */
#include "base/Random.h"
#include "catalog/Fixture.h"
#include "catalog/Inventory.h"

namespace torvane::catalog {
namespace {

using testing::ElementsAre;
using Items = CatalogTest;

TEST_F(Items, PiecesGrowWithBothLevels) {
    struct Case {
        const char* id;
        int star, upgrade, atk, hp, price;
        SkillLevels skills;
    };
    for (const Case& each :
         {Case{"zs_wuqi_03", 3, 5, 33, 0, 700, {1, 0, 0, 0}}, Case{"qs_toukui_05", 4, 10, 19, 35, 3300, {9, 9, 9, 0}},
          Case{"zs_yifu_01", 0, 6, 0, 37, 900, {}}, Case{"fs_toukui_06", 12, 1, 11, 18, 200, {31, 32, 31, 31}},
          Case{"zs_wuqi_00", 5, 5, 0, 0, 200, {}}}) {
        // Both results are dereferenced unchecked, so a new case needs a well-formed id that has a
        // record.
        const ItemRecord item = *catalog.itemList.getItemInfo(player, *ItemId::parse(each.id), each.star, each.upgrade);
        EXPECT_EQ(std::tie(item.atk, item.hp, item.price, item.skillEX),
                  std::tie(each.atk, each.hp, each.price, each.skills))
            << each.id;
    }
    EXPECT_EQ(catalog.itemList.all().size(), 84u);
    EXPECT_EQ(catalog.itemList.getInitInfo({3, helmetType, 0})->name, "qs_equipNameT1");
    EXPECT_EQ(getEquipmentName(5, 1, 2), "wuqi_02");
}

TEST_F(Items, ASecondCopyOfAPieceBecomesGems) {
    // The same piece as yx_toukui_04 below. As a reference into the player's data it shows each
    // later change.
    const protocol::EquipmentPiece& helmet = *player.equipment.piece(2, helmetType, 4);
    EXPECT_TRUE(addItemNumInServerData(player, "yx_toukui_04", 3));
    // The first of the three copies becomes the piece and the other two are worth 5 gems each.
    EXPECT_EQ(helmet.soulGem, 10);
    EXPECT_FALSE(addItemNumInServerData(player, "yx_toukui_07", 1));

    const Credited credited = creditItems(player, {{DropCate::Equipment, "yx_toukui_04", 1},
                                                   {DropCate::Soul, "yx_toukui_04_soul", 2},
                                                   {DropCate::Soul, "hero3_soul", 4},
                                                   {DropCate::Soul, "soldier12_soul", 6}});
    EXPECT_EQ(credited.newPieces, 0);
    // 10 from before, 5 for the further copy and 2 loose gems make 17.
    EXPECT_EQ(helmet.soulGem, 17);
    EXPECT_EQ(player.soldiers.find(12)->soulGem, 6);
    EXPECT_EQ(player.changedHeroes().at(0).soulGem, 4);
    EXPECT_EQ(player.equipment.changedSlots().size(), 1u);

    // A second record of the same type. Despite its name the next call adds, and it does so to
    // both records: 6 + 3 = 9 and 1 + 3 = 4.
    player.soldiers.soldierList.push_back({.type = 12, .soulGem = 1});
    setSoldierSoulNum(player, "soldier12", 3);
    EXPECT_EQ(player.soldiers.soldierList.front().soulGem, 0);
    EXPECT_EQ(player.soldiers.find(12)->soulGem, 9);
    EXPECT_EQ(player.soldiers.soldierList.back().soulGem, 4);

    EXPECT_TRUE(setLevelup(player, 2, helmetType)->isLevelup);
    // The mark is set on what setLevelup returns, while the player's own slot stays unmarked.
    EXPECT_FALSE(player.equipment.slot(2, helmetType)->isLevelup);
}

TEST_F(Items, APieceThatDropsTwiceInOneBattleCountsOnce) {
    const protocol::EquipmentPiece& sword = *player.equipment.piece(1, weaponType, 3);
    // One entry with the number 2 is credited as a single piece, unlike addItemNumInServerData
    // above, where surplus copies turned into gems.
    const std::vector<DroppedItem> twice{{DropCate::Equipment, "zs_wuqi_03", 2}};

    const Credited first = creditItems(player, twice);
    EXPECT_EQ(std::tuple(first.newPieces, sword.inBag, sword.soulGem), std::tuple(1, 1, 0));
    const Credited second = creditItems(player, twice);
    EXPECT_EQ(std::tuple(second.newPieces, sword.inBag, sword.soulGem), std::tuple(0, 1, itemToSoulgem));
    // Still reports equipment, although the piece was owned already and only gems were added.
    EXPECT_TRUE(second.equipment);
}

TEST_F(Items, DropsAreRolledInOrder) {
    Random random(1);
    DropRateBonus bonus;
    const auto roll = [&](MapId map, bool isElite, DropOptions options) {
        const DropResult result = getFinalDrops(catalog.levels.find(map, isElite)->drops, bonus, random, options);
        int count = result.diamond;
        for (const DroppedItem& item : result.items) {
            // A sweep item weighs 100, far more than the totals expected below, so even one among
            // the drops would show.
            count += item.cate == DropCate::Sweep ? 100 : item.num;
        }
        return count;
    };
    // The totals must come out the same in each of the 50 attempts, while the generator moves on
    // from roll to roll.
    for (int attempt = 0; attempt < 50; ++attempt) {
        EXPECT_EQ(roll({1, 1}, false, {.sweep = true}), 0);
        EXPECT_EQ(roll({2, 9}, true, {.sweep = true}), 3);
        EXPECT_EQ(roll({towerPushWorld, 1}, false, {.extraRolls = 2}), 7);
    }
}

TEST_F(Items, RetriesRaiseTheDropRateUntilSomethingDrops) {
    DropRateBonus bonus;
    for (int battle = 0; battle < 3; ++battle) {
        // Three battles on the same level are one first try and two retries.
        bonus.beginBattle({1, 4});
    }
    Random random(1);
    const DropResult result = getFinalDrops({{2, 2}, {{DropCate::Soul, "hero1_soul", 100}}}, bonus, random);
    // Both pieces of the drop are gathered in one item.
    EXPECT_EQ(result.items.at(0).num, 2);
    EXPECT_EQ(bonus.normalItemEXRate, 0);
    // The drop leaves the special rate as the retries built it up; it falls to 0 only when another
    // level begins.
    EXPECT_EQ(bonus.specialItemEXRate, 20);
    bonus.beginBattle({1, 5});
    EXPECT_EQ(bonus.specialItemEXRate, 0);
}

TEST_F(Items, GemsAreFoundInTheCampaignOnly) {
    // The order matters here: the normal levels come first and the elite ones after them.
    EXPECT_THAT(catalog.levels.findItems("soldier3_soul"),
                ElementsAre(DropPlace{{1, 5}}, DropPlace{{1, 15}}, DropPlace{{2, 6}}, DropPlace{{1, 17}, true},
                            DropPlace{{2, 8}, true}));
    EXPECT_TRUE(catalog.levels.findItems("").empty());
}

TEST_F(Items, MainTasksPayAtEveryStep) {
    struct Case {
        const char* task;
        int step, coins, diamonds;
        std::string_view channel = "";
    };
    for (const Case& each :
         {Case{"2_1", 3, 14'000, 60}, Case{"2_1", 11, 30'000, 220}, Case{"2_2", 8, 40'000, 40},
          Case{"2_3", 5, 10'000, 60}, Case{"2_3", 9, 18'000, 200}, Case{"2_4", 10, 10'000, 20},
          Case{"2_5", 4, 4'000, 8}, Case{"2_6", 13, 10'000, 20}, Case{"2_7", 3, 0, 0}, Case{"2_12", 8, 200'000, 200},
          Case{"2_12", 9, 200'000, 200}, Case{"2_9", 1, 10'000, 10}, Case{"2_4", 10, 2'000, 20, bonusChannel}}) {
        // The channel changes the coins alone: task 2_4 at step 10 pays 2,000 instead of 10,000,
        // with 20 diamonds either way. Steps 8 and 9 of 2_12 pay the same.
        const Gift gift = catalog.rewards.mainTaskReward(each.task, each.step, each.channel);
        EXPECT_EQ(std::tuple(gift.coins, gift.diamonds), std::tuple(each.coins, each.diamonds))
            << each.task << " step " << each.step;
    }
}

TEST(StepFigure, PaysNothingBeforeTheFirstStepAndStaysWithinAnIntFarBeyond) {
    // Steps count from 1, so step 1 pays `first` itself. At the largest step the sum would be
    // about 4.3 million million, and it has to stop at the largest int instead of wrapping round.
    const StepFigure line{.first = 10'000, .perStep = 2000};
    // A table also counts from 1, so step 2 pays 20, and beyond its end the last entry, 30, goes
    // on being paid.
    const StepFigure table{.steps = {10, 20, 30}};
    constexpr int last = std::numeric_limits<int>::max();
    struct Case {
        const StepFigure& figure;
        int step, pays;
    };
    for (const Case& each : {Case{line, 0, 0}, Case{line, -5, 0}, Case{line, 1, 10'000}, Case{line, last, last},
                             Case{table, 0, 0}, Case{table, 2, 20}, Case{table, last, 30}}) {
        EXPECT_EQ(each.figure.at(each.step), each.pays) << each.step;
    }
}

TEST_F(Items, ProductsAndMenus) {
    const Product pass = *catalog.iapData.loadPurchaseInfo("cn.ombrix.games.torvane.iap.003", Store::China);
    EXPECT_EQ(pass.priceText, "25");
    EXPECT_EQ(catalog.iapData.products(Store::Apple).back().hundredths, 9999);
    EXPECT_FALSE(catalog.iapData.loadPurchaseInfo("nothing", Store::Google));

    EXPECT_EQ(catalog.menus.taskDestination("1_6")->unlockLevel, 9);
    EXPECT_FALSE(catalog.menus.taskDestination("1_9"));
    // The 2 stars of the victory pick "star_2"; the lost arena fight below shows neither stars nor
    // gains.
    EXPECT_THAT(catalog.menus.resultAnimation(BattleKind::Boss, true, 2),
                ElementsAre("win", "star_2", "ui_exp", "ui_item"));
    EXPECT_THAT(catalog.menus.resultAnimation(BattleKind::Pvp, false, 0), ElementsAre("lose", "title_a_lose"));
}

} // namespace
} // namespace torvane::catalog
