/*
 * Plays the soldier screen through the driver and compares what the screen shows, what a request
 * carried and what the server has stored. Players are set up through the driver's options, and the
 * tests then tap their way to an upgrade, an advancement or the map. Whatever is read after
 * afterRestart has come back from the server, so inBattle called after it shows that a change was
 * kept and not merely drawn.
 */
#include "engine/Image.h"
#include "journeys/roster/RosterJourney.h"
#include "shell/Icons.h"

namespace torvane::dev {

namespace {

// Worked out from the server data that the app holds at the moment of the call, so the same name
// gives other figures before and after an upgrade.
catalog::SoldierRecord inBattle(const Driver& game, std::string_view name) {
    return game.app().catalog.soldierList.getSoldierInfo(game.app().serverData, name).value();
}

// Keeps the order of the list, so that comparing two results checks the places as well as the
// levels.
std::vector<std::pair<int, int>> typesAndLevels(const protocol::Team& team) {
    std::vector<std::pair<int, int>> members;
    for (const protocol::TeamSoldier& member : team.soldierList) {
        members.emplace_back(member.type, member.level);
    }
    return members;
}

} // namespace

TEST(Soldiers, AnUnlockIsConfirmedPaidAndKept) {
    Driver game(beginner("SceneSoldiers"));
    game.tap("tile3");
    EXPECT_EQ(game.text("opeval2.current"), "--");
    EXPECT_FALSE(game.isShown("btn_advanced"));
    game.tap("btn_upgradeBtn");
    // The first tap only asks: the stored purse stays full until btn_ok confirms the price.
    EXPECT_EQ(game.stored().general.coins, purse);

    game.tap("btn_ok");
    game.wait(1000);
    EXPECT_FALSE(game.isShown("tile3.locked"));
    // 1,000,000 less 150,000 leaves 850,000. The restart has to come before the next line, which
    // reads the level from the reloaded data.
    EXPECT_EQ(afterRestart(game).general.coins, purse - 150'000);
    EXPECT_EQ(inBattle(game, "soldier3").level, 1);
}

TEST(Soldiers, ALevelUpKeepsTheOrderOfTheTeamAlsoThroughARetry) {
    Driver game(beginner("SceneSoldiers", [](server::Player& player) {
        player.general.soldierLimit = 3;
        auto& members = player.team(protocol::TeamType::Team).soldierList;
        members.clear();
        // The types are not in numerical order, so a team that got sorted by type on its way would
        // not match.
        for (const int type : {7, 1, 2}) {
            player.soldiers.find(type)->level = 1;
            members.push_back({.type = type, .level = 1});
        }
    }));
    const double before = inBattle(game, "soldier1").hp;
    EXPECT_TRUE(game.isShown("isGo"));
    // Has to be set before the tap that sends the request. The popup's okBtn then sends it again.
    game.network().fail("soldier/");
    game.tap("btn_upgradeBtn");
    game.tap("popup.okBtn");

    const std::vector<std::pair<int, int>> expected{{7, 1}, {1, 2}, {2, 1}};
    EXPECT_EQ(typesAndLevels(lastBody<protocol::SoldierUpdate>(game, "soldier/").team.value()), expected);
    EXPECT_EQ(typesAndLevels(game.stored().team(protocol::TeamType::Team)), expected);
    // The upgrade was sent twice but is paid for once: 1,000,000 - 100 = 999,900.
    EXPECT_EQ(afterRestart(game).general.coins, purse - 100);
    EXPECT_GT(inBattle(game, "soldier1").hp, before);
}

TEST(Soldiers, AnAdvancementIsCelebratedOnlyWhenTheServerTakesIt) {
    Driver game(beginner("SceneSoldiers", [](server::Player& player) { player.soldiers.find(1)->soulGem = 30; }));
    const catalog::SoldierRecord before = inBattle(game, "soldier1");
    // Holds for one reply only, so the second tap on btn_advanced goes through.
    game.network().refuse("soldier/", "Err_unheard_of", "Not now");
    game.tap("btn_advanced");
    EXPECT_EQ(game.popupText(), "Not now");
    EXPECT_FALSE(game.isShown("promotion"));

    game.tap("popup.okBtn");
    game.wait(500);
    game.tap("btn_advanced");
    EXPECT_TRUE(game.isShown("promotion"));
    EXPECT_EQ(game.text("soulBar.label"), "0/30");
    EXPECT_EQ(afterRestart(game).soldiers.find(1)->soulLevel, 2);
    EXPECT_GT(inBattle(game, "soldier1").hp, before.hp);
    EXPECT_NE(inBattle(game, "soldier1").json, before.json);
}

TEST(Soldiers, TheAdvancementBoardPicturesTheSoulLevelsBeforeAndAfter) {
    Driver game(beginner("SceneSoldiers", [](server::Player& player) {
        player.soldiers.find(1)->soulLevel = 2;
        player.soldiers.find(1)->soulGem = 30;
    }));
    game.tap("btn_advanced");
    ASSERT_TRUE(game.isShown("promotion"));
    const Atlas& avatars = game.app().ui.atlas(icons::avatarAtlas);
    const auto pictured = [&](std::string_view column) {
        return game.node<Image>(fmt::format("soldier.{}.icon.icon", column)).frame().source;
    };
    // From soul level 2 the board leads to 3, hence the portraits ending in 2 and 3. Two frames
    // count as the same picture when their places in the atlas are equal.
    EXPECT_EQ(pictured("s1"), avatars.frame("soldier1_2").source);
    EXPECT_EQ(pictured("s2"), avatars.frame("soldier1_3").source);
}

TEST(Soldiers, EverySoldierCanBeShownInEveryLanguage) {
    for (const std::string_view language : ui::languageNames) {
        Driver game({.account = SampleStage::Late, .scene = "SceneSoldiers", .language = std::string(language)});
        for (const catalog::SoldierRecord& soldier : game.app().catalog.soldierList.all()) {
            game.tap("tile" + std::to_string(soldier.type));
            EXPECT_EQ(game.text("selected.title"), textOf(game, soldier.name));
            EXPECT_TRUE(game.app().language.find(soldier.name + "DetailedInfo")) << soldier.name;
            // A place without an ability stays empty.
            EXPECT_EQ(game.node<Group>("left.skill").numChildren(), soldier.special.size()) << soldier.name;
        }
    }
}

TEST(SoulOverlay, OnlyAReachedLevelLeadsToTheMap) {
    Driver game(beginner("SceneSoldiers", [](server::Player& player) { server::reachLevel(player, {1, 5}); }));
    game.tap("btn_add");
    EXPECT_EQ(game.text("place[1].label2"), "Level 8");
    // This place asks for level 8 and the player has reached only 5, so the overlay must still be
    // open after the touch.
    game.tapAt(game.centreOf("place[1]"));
    EXPECT_EQ(game.overlay(), "SceneSoldier_advanced");

    game.tap("place[0]");
    game.waitFor("SceneMapOverlay");
    EXPECT_EQ(std::any_cast<MapParams>(game.app().scenes.history().back().params).chapter, 1);
}

} // namespace torvane::dev
