/*
 * Journeys through the equipment screen, where pieces are forged from gems, levelled with coins,
 * advanced and worn. The tests set the state of one sword, act through the buttons and compare the
 * request, the screen and the data read back after a restart. The others cover the tabs of the
 * heroes and what a piece offers when it is finished or its hero is locked.
 */
#include "journeys/roster/RosterJourney.h"

namespace torvane::dev {

namespace {

int heroPower(const Driver& game) {
    return game.app().catalog.heroList.getHeroInfo(game.app().serverData, {"hero1"})->opeval;
}

// Only these four fields are set, and all four each time: a field that a test leaves out falls
// back to its default, while whether the sword is worn stays as the beginner has it.
DriverOptions withSword(protocol::EquipmentPiece state) {
    return beginner("SceneItems", [state](server::Player& player) {
        protocol::EquipmentPiece& sword = *player.equipment.piece(1, 1, 1);
        sword.soulGem = state.soulGem;
        sword.normalLevel = state.normalLevel;
        sword.level = state.level;
        sword.inBag = state.inBag;
    });
}

} // namespace

TEST(Equipment, APieceIsForgedUpgradedWornKeptAndFeltInBattle) {
    Driver game(withSword({.soulGem = 8}));
    const int before = heroPower(game);
    EXPECT_EQ(game.text("all.zs_wuqi_01.gems.count"), "8/8");
    game.tap("btn_advanced");
    const auto forged = lastBody<protocol::EquipmentList>(game, "equipment/");
    ASSERT_THAT(forged, SizeIs(1));
    // Forging and levelling use the same request and differ in the flag that is set.
    EXPECT_TRUE(forged[0].isUpgrade);

    game.tap("btn_upgradeBg");
    EXPECT_TRUE(lastBody<protocol::EquipmentList>(game, "equipment/").at(0).isLevelup);
    EXPECT_EQ(game.text("all.zs_wuqi_01.lv"), "Lv:2");
    game.tap("btn_equipBtn");
    game.tap("hero1btn.btn_heroBtn");
    EXPECT_TRUE(game.isShown("hero1.zs_wuqi_01.e"));

    const ServerData& kept = afterRestart(game);
    // Only the level cost coins; forging was paid with the eight gems.
    EXPECT_EQ(kept.general.coins, purse - 100);
    EXPECT_EQ(kept.equipment.piece(1, 1, 1)->normalLevel, 2);
    EXPECT_EQ(kept.equipment.piece(1, 1, 1)->soulGem, 0);
    EXPECT_GT(heroPower(game), before);
}

TEST(Equipment, AnAdvancementIsCelebratedOnlyOnceItIsSaved) {
    // With the sword already in the bag, the button that would forge it advances it instead.
    Driver game(withSword({.soulGem = 8, .inBag = 1}));
    game.network().fail("equipment/");
    game.tap("btn_advanced");
    EXPECT_NE(game.popupText(), "");
    EXPECT_FALSE(game.isShown("promotion"));

    game.tap("popup.okBtn");
    EXPECT_TRUE(game.isShown("promotion"));
    EXPECT_EQ(afterRestart(game).equipment.piece(1, 1, 1)->level, 2);
}

TEST(Equipment, AFinishedPieceOffersNothingMore) {
    // Gems are plentiful, so it is the full level and rank, not a lack of means, that hides the
    // buttons.
    Driver game(withSword({.soulGem = 999, .normalLevel = 50, .level = 10, .inBag = 1}));
    game.network().clearLog();
    game.tap("btn_upgradeBg");
    EXPECT_THAT(game.network().requests(), IsEmpty());
    EXPECT_EQ(game.popupText(), "");
    EXPECT_EQ(game.text("soulBar.label"), textOf(game, "soul_isMax"));
    EXPECT_FALSE(game.isShown("btn_advanced"));
    EXPECT_FALSE(game.isShown("btn_add"));
}

TEST(Equipment, ATabShowsItsHerosPiecesAndKeepsTheChosenOne) {
    Driver game(beginner("SceneItems"));
    game.tap("hero4btn.btn_heroBtn");
    EXPECT_TRUE(game.isShown("hero4.fs_wuqi_01"));
    EXPECT_FALSE(game.isShown("all"));
    EXPECT_EQ(game.text("left.heroName"), "For Aldric");
    // Changing the tab does not change the choice: the left side still shows the first sword,
    // which has no place among this hero's pieces.
    EXPECT_FALSE(game.isShown("hero4.choosed"));

    game.tap("hero4.fs_wuqi_01");
    EXPECT_EQ(game.text("left.heroName"), "For Isolde");
    game.tap("allbtn.btn_heroBtn");
    // The choice made on the hero's tab carries over to the full list, where the marker stands on
    // that piece.
    EXPECT_EQ(game.node("all.choosed").position(), game.node("all.fs_wuqi_01").position());
}

TEST(Equipment, ALockedHeroCannotWearItsPiece) {
    Driver game(beginner("SceneItems", [](server::Player& player) { player.equipment.piece(4, 3, 6)->inBag = 1; }));
    // The piece chosen at first is not owned, which gives one reason; the owned piece tapped next
    // gives the other, its missing hero.
    EXPECT_EQ(game.text("lockedBtn"), textOf(game, "noGet"));
    game.tap("fs_yifu_06");
    EXPECT_EQ(game.text("lockedBtn"), textOf(game, "noHero"));
    EXPECT_FALSE(game.isShown("btn_equipBtn"));
}

} // namespace torvane::dev
