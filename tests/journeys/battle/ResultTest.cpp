/*
 * Drives the screen that ends a battle, from the outside: a test opens it with chosen parameters,
 * lets it play, and compares what was uploaded, what the server stored and what the labels say.
 * Going through a blank scene lets one game see several results in a row. The upload is the link
 * between the parts, so tests lose, delay or repeat it to show that a reward is counted once and
 * still arrives after the screen has gone.
 */
#include "engine/Resources.h"
#include "journeys/battle/FlowJourney.h"
#include "screens/battle/result/Settlement.h"

namespace torvane::dev {

namespace {

using protocol::GameResult;
using server::Player;

// Long enough for the result to play to its end. With a shorter wait, a check that a part is
// absent could pass merely because the part had not appeared yet.
constexpr double wholeResultMs = 4500;

// Passes through the blank scene so that a second win in the same game enters the result anew
// instead of going from the result to itself. Stars are independent of winning: one test asks for
// a win with 0.
void win(Driver& game, catalog::MapId map, int stars = 3) {
    game.gotoScene(blankScene);
    game.gotoScene("SceneResult", ResultParams{.won = true, .stars = stars, .mapID = map});
}

// The figures fit a rise of 5 coins a level: 1-5 pays 420 in the next test, and 490 for 2-1 is 400
// plus 18 steps of 5. The same 490 is expected in the server's purse after the lost reply below.
TEST(Result, CoinsGrowWithTheLevel) {
    EXPECT_EQ(campaignCoins({1, 1}, false), 400);
    EXPECT_EQ(campaignCoins({2, 1}, false), 490);
    EXPECT_EQ(campaignCoins({1, 2}, true), 620);
}

TEST(Result, TheMissionsMetAreTheStarsAndTheLevelFreesItsSoldier) {
    Driver game = playerAt({1, 5}, [](Player& player) { player.general.level = 3; });
    game.showOverlay("SceneMissionResultOverlay", MissionCheckParams{{1, 5}, false, {true, false, true}});
    // The marks are read while the mission overlay still stands; the unlock that follows gets
    // another 1000 ms.
    game.wait(3400);
    EXPECT_TRUE(game.isShown("m1.ok") && game.isShown("m2.x") && game.isShown("m3.ok"));
    game.waitFor("SceneResult_unlockSoldier", 1000);

    // The upload has already gone out when the unlock appears, before the result itself is seen.
    // Two of the three missions were met, so both the upload and the stored section must say 2
    // stars.
    const auto upload = lastBody<GameResult>(game, "gameover");
    EXPECT_EQ(upload.star, 2);
    EXPECT_EQ(upload.actions, -4);
    const Player player = game.stored();
    EXPECT_EQ(player.section(1, 5)->star, 2);
    EXPECT_EQ(player.soldiers.find(3)->level, 1);
    EXPECT_TRUE(player.general.openGuideModel.s1);

    // The tap moves on from the unlock to the result, whose labels need the full wait.
    game.tapAt({100, 300});
    game.wait(wholeResultMs);
    EXPECT_EQ(game.text("coins.label1"), "420");
    EXPECT_EQ(game.text("experience.label1"), "6");
    EXPECT_THAT(game.sounds, testing::AllOf(Contains(HasSubstr("star_two")), Not(Contains(HasSubstr("star_three")))));

    // The soldier was gained by the first win, so winning the same level again must open no
    // unlock.
    win(game, {1, 5});
    EXPECT_EQ(game.overlay(), "");
}

TEST(Result, ALevelUpThatTheNewSoldierCoveredComesBackWithTheSameFigures) {
    Driver game = playerAt({1, 5});
    // Must be read before the win, which raises the level: label5 shows this old limit and label5R
    // the new one that the server has stored.
    const int cap = game.app().gameData.maxAP();
    win(game, {1, 5});
    game.waitFor("SceneResult_unlockSoldier");
    game.tap("btn_ok");
    ASSERT_EQ(game.overlay(), "ScenePlayerUp");
    EXPECT_EQ(game.text("label5"), std::to_string(cap));
    EXPECT_EQ(game.text("label5R"), std::to_string(game.stored().general.maxAction));
}

TEST(Result, ALostReplyIsAskedForAgainAndCountedOnce) {
    Driver game({.scene = blankScene});
    const int coins = game.stored().general.coins;
    // The server handles this upload, but its answer never arrives, so the client cannot know
    // whether the win was counted.
    game.network().drop("gameover");
    win(game, {2, 1});
    // The popup comes only when the client gives up waiting for the reply, hence the generous
    // limit.
    game.waitUntil([&game] { return game.isShown("popup.okBtn"); }, 60'000);
    game.tap("popup.okBtn");
    const auto uploads = game.network().requests("gameover");
    ASSERT_THAT(uploads, SizeIs(2));
    // Equal bodies mean that the retry repeats the same result instead of reporting a new one.
    // Counted twice, the win would add 980 coins instead of 490.
    EXPECT_EQ(uploads[0].body, uploads[1].body);
    EXPECT_EQ(game.stored().general.coins, coins + 490);
}

TEST(Result, OnlyTheFirstWinOfTheChapterRaisesTheEliteGuideEvenWhenTheScreenHasGone) {
    Driver game = playerAt({1, 18});
    // Without a won flag the parameters mean a defeat: it pays no coins but still costs the 4
    // action points.
    game.gotoScene("SceneResult", ResultParams{.mapID = {{1, 18}}});
    const auto loss = lastBody<GameResult>(game, "gameover");
    EXPECT_EQ(loss.coins, 0);
    EXPECT_EQ(loss.actions, -4);

    // The reply takes 2000 ms and the scene is left at once, so the wait of 2500 ms lets it arrive
    // when no result screen is there. Chapter 2 and the guide flag must still reach the client's
    // data, without an overlay over the blank scene.
    game.network().delay("gameover", 2000);
    win(game, {1, 18});
    EXPECT_THAT(game.network().requests("key=elite"), IsEmpty());
    game.gotoScene(blankScene);
    game.wait(2500);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_TRUE(game.app().serverData.general.openGuideModel.elite);
    EXPECT_TRUE(game.app().serverData.chapter(2));

    // The log still holds the request caused by the first win, so a size of 1 means that this
    // second win sent none.
    win(game, {1, 18});
    EXPECT_THAT(game.network().requests("key=elite"), SizeIs(1));
}

TEST(Result, TheTutorialsRewardKeepsAHigherLevel) {
    // The chained assignment puts both the player and soldier 2 at level 3. The tutorial still
    // shows the unlock for a soldier already owned, and must not set it back to a lower level.
    Driver game = playerAt({1, 2}, [](Player& player) { player.soldiers.find(2)->level = player.general.level = 3; });
    game.app().help.progress.isRunning = true;
    win(game, {1, 2});
    EXPECT_EQ(game.overlay(), "SceneResult_unlockSoldier");
    EXPECT_EQ(game.stored().soldiers.find(2)->level, 3);
}

TEST(Result, AChallengesDropsReachTheServerAndAreShown) {
    Driver game({.scene = blankScene});
    // Taken before the win as the baseline for the gems gained.
    const Player before = game.stored();
    win(game, {catalog::towerPushWorld, 1});
    game.wait(wholeResultMs);
    EXPECT_EQ(lastBody<GameResult>(game, "gameover").type, GameResult::towerWon);

    int gained = 0;
    for (const protocol::SoldierProgress& soldier : game.stored().soldiers.soldierList) {
        // The earlier copy must already hold each soldier type found now, since the lookup is used
        // directly. Types that gained nothing are passed over, as no count is expected for them.
        if (const int gems = soldier.soulGem - before.soldiers.find(soldier.type)->soulGem; gems > 0) {
            EXPECT_EQ(game.text(fmt::format("soldier{}_soul.count", soldier.type)), fmt::format("x{}", gems));
            gained += gems;
        }
    }
    // Guards the loop above, which would pass without checking a single label if no gems had
    // arrived.
    EXPECT_GE(gained, 3);

    // Still a win, but with no stars, and then the experience row stays away.
    win(game, {catalog::towerPushWorld, 1}, 0);
    game.wait(wholeResultMs);
    EXPECT_FALSE(game.isShown("experience"));
}

TEST(Result, TheStoryEventPaysAlsoAfterALoss) {
    Driver game({.scene = blankScene});
    const int diamonds = game.stored().general.diamonds;
    // Won is left out, so this is a defeat, and the 10 diamonds are paid all the same. The request
    // has an empty body: the client does not tell the server the amount.
    game.gotoScene("SceneResult", ResultParams{.mapID = {{catalog::eventWorld, 1}}});
    game.wait(wholeResultMs);
    EXPECT_EQ(game.network().last("juqing").body, "");
    EXPECT_EQ(game.text("coins.label2"), "10");
    EXPECT_EQ(game.stored().general.diamonds, diamonds + 10);
    EXPECT_FALSE(game.isShown("btn_btn2"));
}

// The strict order of the channels rules out greys, and the limit on red, the strongest channel,
// keeps the colour dark: (0.4, 0.2, 0.1) passes, (0.6, 0.3, 0.1) does not.
bool isDarkBrown(Color color) {
    return color.r > color.g && color.g > color.b && color.r < 0.5;
}

// Green leads here, and the floor under red keeps the colour light: (0.9, 1, 0.6) passes.
bool isLightYellowGreen(Color color) {
    return color.g > color.r && color.r > color.b && color.r > 0.75;
}

TEST(Result, TheButtonsWearTheYellowAndTheChangeFacesWithTheirCaptionColours) {
    struct Case {
        const char* button;
        const char* face;
        bool (*isCaptionColour)(Color);
    };
    const Case cases[] = {{"btn_btn1", "images/btn_yellow_new.png", isDarkBrown},
                          {"btn_more", "images/btn_change.png", isLightYellowGreen},
                          {"btn_btn2", "images/btn_yellow_new.png", isDarkBrown}};
    Driver game({.scene = blankScene});
    win(game, {2, 8});
    for (const Case& expected : cases) {
        auto& button = game.node<ui::Button>(std::string("btns.") + expected.button);
        const Frame& face = game.app().engine.resources().image(expected.face);
        // The button's image is a group of pieces, and its first piece must begin where the whole
        // picture begins in the texture. Right and bottom are not compared, because a piece covers
        // just a part. A cast to a reference throws if the image is built differently, which fails
        // the test.
        const auto& corner = dynamic_cast<const Image&>(dynamic_cast<Group&>(button.defaultImage()).childAt(0));
        EXPECT_EQ(corner.frame().texture, face.texture) << expected.button;
        EXPECT_EQ(corner.frame().source.left, face.source.left) << expected.button;
        EXPECT_EQ(corner.frame().source.top, face.source.top) << expected.button;
        EXPECT_TRUE(expected.isCaptionColour(button.text()->style.color)) << expected.button;
    }
}

TEST(Result, AFightNamesItsOpponentAndOnlyAWonRaidTakesLoot) {
    EnemyPlayerData enemy;
    enemy.against = {.name = "Marigold", .playerId = 7, .coins = 240, .diamond = 1};
    enemy.section = 5;
    // Builds a new game for each fight, so the last pvp request in the log belongs to that fight.
    const auto fight = [&enemy](catalog::MapId map, bool won) {
        Driver game({.scene = blankScene});
        game.network().answer("pvp/", "{}");
        game.gotoScene("SceneResult", ResultParams{.won = won, .enemyPlayerData = enemy, .mapID = map});
        game.wait(wholeResultMs);
        EXPECT_THAT(game.text("playerInfo.label1"), HasSubstr("Marigold"));
        const auto sent = lastBody<protocol::PvpResult>(game, "pvp/");
        // The loot row and the uploaded loot must agree: both are there after the won raid and
        // both are missing otherwise.
        EXPECT_EQ(game.isShown("board.coins"), sent.mineralCoins.has_value());
        // Absent, not zero: a fight against a player reports no action points, unlike a campaign
        // battle with its -4.
        EXPECT_FALSE(sent.uploadResult.actions);
        return sent;
    };
    const protocol::PvpResult raid = fight(catalog::mineMap, true);
    EXPECT_EQ(std::tuple(raid.againstId, raid.mineralCoins, raid.mineralDiamond), std::tuple(7, 240, 1));
    EXPECT_FALSE(fight(catalog::mineMap, false).mineralCoins);
    // The expedition identifies its opponent by section, while the raid uses the player's id.
    const protocol::PvpResult march = fight(catalog::expeditionMap, true);
    EXPECT_EQ(march.section, 5);
    EXPECT_FALSE(march.againstId);
}

} // namespace

} // namespace torvane::dev
