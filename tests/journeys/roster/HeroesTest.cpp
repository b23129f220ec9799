/*
 * Journeys through the hero list, the hero pages and the overlay for an equipment slot. Tests
 * unlock, level, advance and equip heroes, then compare the stored player and the data after a
 * restart with the figures the catalogue derives for battle. Failed, refused and lost requests
 * check that nothing is celebrated or paid before the server has accepted it. One test empties
 * parts of the app's mirror of the server data to see each scene fetch them again.
 */
#include "journeys/roster/RosterJourney.h"

namespace torvane::dev {

namespace {

// Returns a copy, so a record taken before an upgrade can be compared with one taken after it.
catalog::HeroRecord inBattle(const Driver& game, const std::string& name = "hero1") {
    return game.app().catalog.heroList.getHeroInfo(game.app().serverData, {name}).value();
}

DriverOptions withHeroGems(int gems) {
    return beginner("SceneHeroDetail", [gems](server::Player& player) { player.hero(1)->soulGem = gems; });
}

} // namespace

TEST(HeroList, AnUnlockWhoseReplyIsLostIsPaidOnce) {
    Driver game(beginner("SceneHero"));
    EXPECT_EQ(game.text("hero2.price"), "500,000");
    // The server carries out the unlock and only its reply is lost, so the hero is paid for while
    // the app still shows the lock.
    game.network().drop("hero/");
    game.tap("hero2.portrait");
    const auto first = lastBody<protocol::HeroProgress>(game, "hero/");
    EXPECT_TRUE(first.isUnlock);
    EXPECT_EQ(first.accountGeneral.value().change.value().coins, -500'000);

    game.waitUntil([&] { return !game.popupText().empty(); }, 60'000);
    EXPECT_TRUE(game.isShown("hero2.lock"));
    game.tap("popup.okBtn");
    // The last hero request after the retry no longer asks for an unlock, which keeps the 500,000
    // coins from being taken again.
    EXPECT_FALSE(lastBody<protocol::HeroProgress>(game, "hero/").isUnlock);
    EXPECT_EQ(game.text("hero2.levelNum"), "1");
    EXPECT_EQ(afterRestart(game).general.coins, purse - 500'000);
    EXPECT_EQ(inBattle(game, "hero2").skillLevel[0], 1);
}

TEST(HeroList, ACardLeadsToItsPageAndTheArrowsToTheOthers) {
    Driver game(beginner("SceneHero"));
    game.tap("hero1.btn_up");
    game.waitFor("SceneHeroDetail");
    EXPECT_FALSE(game.isShown("leftChoose"));
    const double firstPageX = game.centreOf("hero1.dayBg").x;
    // Three taps lead from the first page to the fourth, where the right arrow disappears.
    for (int page = 2; page <= 4; ++page) {
        game.tap("rightChoose");
    }
    game.wait(1000);
    EXPECT_FALSE(game.isShown("rightChoose"));
    // The fourth page must come to rest where the first one stood, give or take half a unit.
    EXPECT_NEAR(game.centreOf("hero4.dayBg").x, firstPageX, 0.5);
}

TEST(HeroPage, LevelsAndSkillsArePaidKeptAndFeltInBattle) {
    Driver game(beginner("SceneHeroDetail"));
    const catalog::HeroRecord before = inBattle(game);
    EXPECT_TRUE(game.isShown("hero1.skill2.lock"));
    game.tap("hero1.btn_upgrade");
    EXPECT_EQ(game.stored().general.coins, purse - 200);
    // One level is sent as the complete list of four heroes.
    EXPECT_THAT(lastBody<protocol::HeroList>(game, "hero/"), SizeIs(4));
    game.tap("hero1.skill2.btn_skillBtn");
    // Starts at level 2, so eight taps reach level 10. The third skill is still locked before each
    // of them and opens with the last.
    for (int level = 3; level <= 10; ++level) {
        EXPECT_TRUE(game.isShown("hero1.skill3.lock"));
        game.tap("hero1.btn_upgrade");
    }
    // Level 10 is as far as this hero may go for now, so another tap brings a message and no
    // level.
    game.tap("hero1.btn_upgrade");
    EXPECT_EQ(game.popupText(), textOf(game, "upgrade_msg"));

    EXPECT_EQ(afterRestart(game).hero(1)->level, 10);
    // The second skill was raised once, the third has just opened at level 1, and the fourth is
    // still closed.
    EXPECT_THAT(inBattle(game).skillLevel, ElementsAre(1, 2, 1, 0));
    EXPECT_GT(inBattle(game).hp, before.hp);
}

TEST(HeroPage, ALockedHeroIsUnlockedOnItsPage) {
    Driver game(beginner(blankScene));
    game.gotoScene("SceneHeroDetail", HeroDetailParams{2});
    EXPECT_EQ(game.text("hero2.skill1.lock.hint"), textOf(game, "skill_opensWithHero"));
    EXPECT_EQ(game.text("hero2.skill2.lock.hint"), "From hero level 2");
    // The slot does nothing while the hero is locked; the same tap opens the overlay once he is
    // unlocked.
    game.tap("hero2.wuqi");
    EXPECT_EQ(game.overlay(), "");
    EXPECT_FALSE(game.isShown("hero2.btn_advanced"));

    // On a locked hero's page the upgrade button unlocks him for his price.
    game.tap("hero2.btn_upgrade");
    EXPECT_EQ(game.stored().general.coins, purse - 500'000);
    EXPECT_EQ(game.text("hero2.skill1.level"), "Lv.1");
    game.tap("hero2.wuqi");
    EXPECT_EQ(game.overlay(), "SceneItemOverlay");
}

TEST(HeroPage, AnAdvancementSpendsTheGemsAndOpensTheLastSkill) {
    Driver game(withHeroGems(10));
    const catalog::HeroRecord before = inBattle(game);
    EXPECT_TRUE(game.isShown("hero1.btnfx"));
    game.tap("hero1.btn_advanced");
    EXPECT_TRUE(game.isShown("promotion"));
    // All ten gems are spent and the next advancement needs twenty.
    EXPECT_EQ(game.text("hero1.soulBar.label"), "0/20");
    EXPECT_TRUE(game.isShown("hero1.lv_lasheng"));
    EXPECT_TRUE(game.isShown("hero1.skill4.btn_skillBtn"));

    game.tap("popup.okBtn");
    game.wait(500);
    // Without enough gems the same button opens an overlay instead of advancing.
    game.tap("hero1.btn_advanced");
    EXPECT_EQ(game.overlay(), "SceneHero_advanced");
    EXPECT_EQ(afterRestart(game).hero(1)->soulLevel, 2);
    EXPECT_GT(inBattle(game).hp, before.hp);
}

TEST(HeroPage, ARefusedAdvancementIsNotCelebratedAndCanBeAskedForAgain) {
    Driver game(withHeroGems(30));
    game.network().refuse("hero/", "Err_unheard_of", "Not now");
    game.tap("hero1.btn_advanced");
    // The code is unknown to the app, so the server's own words are shown.
    EXPECT_EQ(game.popupText(), "Not now");
    EXPECT_FALSE(game.isShown("promotion"));

    game.tap("popup.okBtn");
    game.wait(500);
    game.tap("hero1.btn_advanced");
    EXPECT_EQ(game.stored().hero(1)->soulLevel, 2);
    // The refusal took no gems: 30 less the 10 of the one accepted advancement leaves 20.
    EXPECT_EQ(game.stored().hero(1)->soulGem, 20);
}

TEST(Roster, EachScreenFetchesWhatTheMirrorLacks) {
    Driver game(beginner(blankScene));
    ServerData& mirror = game.app().serverData;
    // Clearing the mirror touches only the app's copy; the server still has the data, so the scene
    // has to ask for it.
    mirror.heroes.clear();
    game.gotoScene("SceneHero");
    EXPECT_EQ(game.text("hero1.levelNum"), "1");

    mirror.equipment = {};
    game.gotoScene("SceneHeroDetail", HeroDetailParams{1});
    EXPECT_EQ(game.text("hero1.soulBar.label"), "0/10");

    mirror.heroes.clear();
    mirror.equipment = {};
    // Heroes and equipment are both missing here and one of the two requests fails, so the scene
    // can appear only after the retry.
    game.network().fail("equipment/");
    game.gotoScene("SceneItems");
    game.tap("popup.okBtn");
    EXPECT_EQ(game.text("equipName"), textOf(game, "zs_wuqi_01"));
    EXPECT_THAT(mirror.heroes, SizeIs(4));

    mirror.soldiers = {};
    game.gotoScene("SceneSoldiers");
    EXPECT_EQ(game.text("selected.title"), textOf(game, "soldier1"));
}

TEST(SlotOverlay, AStrongerPieceComparesGreenAndGoesIntoTheHerosHand) {
    Driver game(beginner("SceneHeroDetail", [](server::Player& player) {
        player.equipment.piece(1, 1, 1)->inBag = player.equipment.piece(1, 1, 3)->inBag = 1;
        player.equipment.piece(1, 1, 1)->equipped = true;
    }));
    const catalog::HeroRecord before = inBattle(game);
    game.tap("hero1.wuqi");
    // The first piece is worn already and the second is not owned, so neither can be put on.
    for (const char* unwearable : {"item1", "item2"}) {
        game.tap(unwearable);
        EXPECT_FALSE(game.isShown("btn_equip")) << unwearable;
    }
    game.tap("item3");
    EXPECT_EQ(game.node<ui::Label>("atk.num2").style.color, Color(0.14, 1, 0));

    game.network().fail("equipment/");
    game.tap("btn_equip");
    // The overlay stays open while the request has failed and closes only after the retry.
    EXPECT_EQ(game.overlay(), "SceneItemOverlay");
    game.tap("popup.okBtn");
    game.wait(500);
    EXPECT_EQ(game.overlay(), "");
    // The drawn weapon follows the third piece, though its place on the skeleton keeps the name of
    // the first.
    EXPECT_EQ(game.node<Skeleton>("hero1.figure.hero").shownAttachment("hero_weapon_a"), "hero_weapon_c");

    // For the helmet slot the button leads to the equipment in general; for the filled weapon slot
    // it offers an upgrade and opens the piece now worn.
    game.tap("hero1.toukui");
    EXPECT_EQ(game.text("btn_items"), textOf(game, "toEquipment"));
    game.tap("close");
    game.tap("hero1.wuqi");
    EXPECT_EQ(game.text("btn_items"), textOf(game, "upgrade"));
    game.tap("btn_items");
    EXPECT_EQ(game.text("equipName"), textOf(game, "zs_wuqi_03"));
    // A slot holds one piece, so putting on the third has taken off the first.
    EXPECT_FALSE(afterRestart(game).equipment.piece(1, 1, 1)->equipped);
    EXPECT_GT(inBattle(game).opeval, before.opeval);
}

} // namespace torvane::dev
