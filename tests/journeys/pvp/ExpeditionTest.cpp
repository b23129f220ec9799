/*
 * Follows the expedition map from a first win to its reward, then its scrolling, its layout, the
 * team preview and the idle expedition's earnings. The tests reach a given progress by editing the
 * server's player and entering the map again, since a real battle takes long; only the first test
 * fights one. Network answers and refusals are set before the tap that sends the request. The idle
 * tests work on the local save instead, and skip time to let coins gather.
 */
#include "journeys/Journey.h"
#include "screens/pvp/expedition/IdleEarnings.h"
#include "shell/Panorama.h"

namespace torvane::dev {

namespace {

using testing::AllOf;

constexpr const char* map = "SceneExpeditionMap";
constexpr double openingMs = 800;

// The detour through the blank scene makes this a real entry even when the map is already the
// current scene, so that it shows what the server holds now.
void reenter(Driver& game) {
    game.gotoScene(blankScene);
    game.gotoScene(map);
}

/// Enters the map with so many sections beaten and their rewards shut.
void beat(Driver& game, int wins) {
    game.edit([wins](server::Player& player) {
        std::vector<protocol::Section>& sections = player.today.expedition->sections;
        // The list gets one section more than was won, as the open one, up to the map's full
        // number. New entries are copies of the first, so the list must not be empty. Three wins
        // give four sections, the first three of them with a star. The loop below writes one entry
        // for each win, so wins must not exceed the number of sections.
        sections.resize(std::min(wins + 1, protocol::expeditionSections), sections.front());
        for (int index = 0; index < wins; ++index) {
            sections[index].star = 1;
        }
    });
    reenter(game);
}

// The fixed waits let the box finish opening before the touch that shuts it, and finish closing
// before the next step.
void closeBox(Driver& game) {
    game.waitFor("box_rewards");
    game.wait(1000);
    game.tapAt({500, 560});
    game.wait(600);
}

// Adds up the shown icons of slots 1 to 4, so the result lies between 0 and 4.
int soldiersIn(Driver& game, int row) {
    int count = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        count += game.isShown(fmt::format("team{}.slot{}.icon", row, slot));
    }
    return count;
}

TEST(Expedition, AWinOpensTheNextPointAndAPurseThatPaysOnce) {
    Driver game({.account = SampleStage::Late, .scene = map});
    // A copy, because the stored guard is edited below while the name and the level are still
    // compared with the values from before.
    const protocol::SectionGuard guard = game.stored().today.expedition->infosection.front();
    EXPECT_EQ(game.text("point1.name"), guard.playerName);
    EXPECT_TRUE(game.isShown("point2.game_lock"));
    EXPECT_NE(game.text("point12.name"), "");
    game.tap("point2.game_lock");
    game.tap("reward1.treasure");
    game.wait(openingMs);
    // Neither the locked point nor the reward of an unbeaten section may ask the server for
    // anything.
    EXPECT_THAT(game.network().requests("type=3"), IsEmpty());
    EXPECT_THAT(game.network().requests("/open"), IsEmpty());

    // Against a beginner the win does not hang on the battle's luck.
    const protocol::Id beginner = game.accounts().create(SampleStage::Start, "Tansy").id;
    // Only the id changes, so the name Tansy in the preview must come from the opponent that the
    // server looks up at the tap.
    game.edit([&](server::Player& player) { player.today.expedition->infosection.front().playerId = beginner; });
    game.tap("point1.game_on");
    EXPECT_THAT(game.network().last("pvp/").url, HasSubstr("type=3&section=1"));
    EXPECT_EQ(game.text("info.label1"), "Tansy");
    EXPECT_TRUE(game.isShown("tower.label3"));
    game.tap("btn_enter");
    game.tap("btn_baocun");
    game.waitFor("SceneGame_PVP_Expedition");
    game.waitUntil([&] { return game.isShown("btn_btn2"); }, 130'000);
    game.wait(1000);
    ASSERT_THAT(game.network().last("/update").body, AllOf(HasSubstr(R"("result":1)"), HasSubstr(R"("Section":1)")));
    game.tap("btn_btn2");
    game.waitFor(map);
    game.settle();
    ASSERT_TRUE(game.isShown("point2.game_on"));
    EXPECT_TRUE(game.isShown("point1.game_off"));

    // Read after the battle, so that the 10 coins below can only come from the purse.
    const int pvpCoins = game.stored().general.pvpCoins;
    game.tap("reward1.treasure");
    closeBox(game);
    EXPECT_THAT(game.network().last("/open").url,
                HasSubstr(fmt::format("iscoin=false&section=1&level={}", guard.playerLevel)));
    EXPECT_EQ(game.app().serverData.general.pvpCoins, pvpCoins + 10);
    reenter(game);
    EXPECT_FALSE(game.isShown("reward1.treasure"));
}

TEST(Expedition, RewardsOpenOneAtATimeAndAChestHoldsGems) {
    Driver game({.scene = map});
    beat(game, 3);
    game.tap("reward3.treasure");
    // This tap falls while the third reward is still opening and must be dropped, which is why a
    // single request is expected.
    game.tap("reward2.treasure");
    closeBox(game);
    ASSERT_THAT(game.network().requests("/open"), SizeIs(1));
    EXPECT_THAT(game.network().last("/saveopen").body, AllOf(HasSubstr(R"("rewardType":1)"), HasSubstr("soulGem")));

    game.network().refuse("/open", "Err_unheard_of", "The purse is stuck");
    game.tap("reward2.treasure");
    game.wait(openingMs);
    EXPECT_EQ(game.popupText(), "The purse is stuck");
    // A refused opening leaves the reward on the map, even after it is entered again.
    reenter(game);
    EXPECT_TRUE(game.isShown("reward2.treasure"));
}

TEST(Expedition, TheMapTurnsToTheNextSectionWithinItsEnds) {
    Driver game({.scene = map});
    const auto scrolled = [&] { return game.node<Panorama>("panorama").contentPosition().x; };
    EXPECT_EQ(scrolled(), 0);
    beat(game, 6);
    // Six wins leave section 7 as the next one, and the map turns until that point stands in the
    // middle of the 1136 wide screen, at 568.
    EXPECT_NEAR(game.node("point7").localToContent().x, 1136 / 2.0, 1);

    const Vec2 point = game.centreOf("point7.game_on");
    // A drag that begins on an open point has to move the map: it opens no preview, and the point
    // does not stay at its pressed size.
    game.drag(point, point + Vec2{120, 0});
    EXPECT_EQ(game.overlay(), "");
    EXPECT_EQ(game.node("point7").xScale, 1);

    beat(game, 12);
    // The last view is the screen's width less the map's, 1136 - 2316 = -1180. Centring a point
    // near the right end would go past it, so the position is held there.
    EXPECT_EQ(scrolled(), 1136 - 2316);
    game.network().answer("expeditionmap/", R"({"sections": [], "infosection": []})");
    reenter(game);
    EXPECT_TRUE(game.isShown("point1.game_lock"));
}

TEST(Expedition, NoNamePlateOrRewardRestsUnderAControlInFrontOfTheMap) {
    constexpr const char* controls[] = {"btnsBtn", "btn_rule", "houtui", "actions", "diamond", "coin"};
    constexpr double step = 20;
    for (const Vec2 size : {Vec2{960, 640}, Vec2{1136, 640}, Vec2{1024, 768}}) {
        Driver game({.scene = map, .contentSize = size});
        auto& panorama = game.node<Panorama>("panorama");
        // The player drags the map to any view, not only to the one that it turns to.
        for (double scrolled = 0; scrolled >= size.x - 2316 - step; scrolled -= step) {
            // The loop runs one step too far and the position is cut off here, so that the far end
            // is checked even where it is no multiple of the step. At a width of 960 the end is
            // -1356: the loop reaches -1340, then -1360, which becomes -1356.
            panorama.scrollTo({std::max(scrolled, size.x - 2316), 0});
            for (const char* control : controls) {
                const Box front = game.node(control).contentBounds();
                for (int section = 1; section <= protocol::expeditionSections; ++section) {
                    for (const char* part : {"point{}.namePlate", "rewards.reward{}"}) {
                        // The pattern comes from the loop and is no compile-time constant, so fmt
                        // takes it only through fmt::runtime.
                        const Box mark = game.node(fmt::format(fmt::runtime(part), section)).contentBounds();
                        EXPECT_TRUE(mark.intersected(front).isEmpty())
                            << control << " over " << fmt::format(fmt::runtime(part), section) << " scrolled "
                            << scrolled << " at " << size.x << "x" << size.y;
                    }
                }
            }
        }
    }
}

TEST(Expedition, NoRewardLiesOnANamePlate) {
    Driver game({.scene = map});
    for (int reward = 1; reward <= protocol::expeditionSections; ++reward) {
        const Box mark = game.node(fmt::format("rewards.reward{}", reward)).contentBounds();
        // Each reward is held against the plates of all sections, because it may also lie on that
        // of a neighbour.
        for (int section = 1; section <= protocol::expeditionSections; ++section) {
            const Box plate = game.node(fmt::format("point{}.namePlate", section)).contentBounds();
            EXPECT_TRUE(mark.intersected(plate).isEmpty()) << "reward " << reward << " on point " << section;
        }
    }
}

TEST(TeamPreview, FromTheRankingsItOnlyShowsAndClosesAtATouch) {
    Driver game({.scene = "ScenePvPOverlay_ranking"});
    game.tap("tab3");
    game.tap("row[0].head");
    EXPECT_EQ(game.overlay(), "SceneExpedition_Prepare");
    EXPECT_FALSE(game.isShown("btn_enter"));
    EXPECT_FALSE(game.isShown("tower.label3"));
    EXPECT_GT(soldiersIn(game, 3), 0);
    game.tapAt({1100, 400});
    EXPECT_EQ(game.overlay(), "");

    game.tap("tab5");
    // Five soldiers in one plain list, without squads: the first four fill row 1 and the fifth
    // moves on to row 2.
    game.network().answer(
        "/other", R"({"accountgeneral": {"name": "Tansy"}, "hero": {"heroType": 2}, "defendTeam": {"soldierList":
        [{"type": 1}, {"type": 1}, {"type": 2}, {"type": 2}, {"type": 7}]}})");
    game.tap("row[0].head");
    EXPECT_EQ(soldiersIn(game, 1), 4);
    EXPECT_EQ(soldiersIn(game, 2), 1);
    EXPECT_FALSE(game.isShown("squads"));
}

TEST(IdleExpedition, TheRateCountsEveryPriceFromTheUnlockOn) {
    Driver game({.scene = blankScene});
    LocalSave& save = game.app().game;
    struct Case {
        const char* hero;
        int heroLevel;
        std::vector<std::pair<std::string, int>> soldiers;
        int coinsPerHour;
    };
    // Unlocks: hero2 500000, soldier1 100000, soldier9 200000. Levels 0 to 2 of a hero cost 0 or the unlock, 200 and
    // 200; levels 0 and 1 of soldier1 100 each, level 0 of soldier9 200.
    const Case cases[] = {{"hero1", 3, {}, 400},
                          {"hero2", 3, {}, 500'400},
                          {"hero2", 0, {{"soldier1", 2}}, 100'200},
                          {"hero1", 1, {{"soldier1", 0}, {"soldier9", 1}}, 300'200}};
    for (const Case& each : cases) {
        save.hero[each.hero].level = each.heroLevel;
        save.expeditionTeam.hero = each.hero;
        // All cases share one save, so the team of the case before has to go first.
        save.expeditionTeam.soldier.clear();
        for (const auto& [name, level] : each.soldiers) {
            save.soldier[name].level = level;
            save.expeditionTeam.soldier.push_back(name);
        }
        // A hero's unlock is the price of level 0, so hero2 at level 0 adds nothing. A soldier's
        // unlock counts apart from the levels: in the last case soldier1 at level 0 still adds
        // 100000, soldier9 adds 200000 + 200 and hero1 at level 1 adds 0, which makes 300200.
        EXPECT_EQ(getExpeditionProfitPerHour(game.app().catalog, save), each.coinsPerHour) << each.hero;
    }
}

TEST(IdleExpedition, EachTouchHandsOutTheWholeCoinsEarnedUpToTheLimit) {
    Driver game({.scene = blankScene});
    LocalSave& save = game.app().game;
    save.hero["hero1"].level = 2;
    save.expeditionTeam.soldier.clear();
    save.expeditionTeam.profit = 7;
    game.gotoScene("SceneExpedition");
    // Entering the scene works out the rate. Level 0 of hero1 costs nothing, so at level 2 only
    // the price of level 1 is left.
    EXPECT_EQ(save.expeditionTeam.profitPerHour,
              game.app().catalog.heroList.getUpgradePrice("hero1", catalog::HeroUpgrade::Level, 1));

    // Set after the entry, which would otherwise overwrite it. 360 an hour is 0.1 a second: the
    // first touch pays the 7 already saved, and 5 seconds earn 0.5 and pay nothing. That half is
    // not carried over, or the two would add a coin to a later touch. 100 hours would earn 36000
    // and stop at 20000.
    save.expeditionTeam.profitPerHour = 360;
    const std::pair<int, int> secondsAndCoins[] = {{0, 7}, {5, 0}, {5, 0}, {3600, 360}, {3600 * 100, 20'000}};
    for (const auto& [seconds, coins] : secondsAndCoins) {
        const int before = save.general.coins;
        game.skip(seconds * 1000);
        game.tapAt({568, 300});
        EXPECT_EQ(save.general.coins - before, coins) << seconds;
    }

    game.tap("playBtn");
    EXPECT_EQ(game.scene(), "SceneExpedition");
}

} // namespace

} // namespace torvane::dev
