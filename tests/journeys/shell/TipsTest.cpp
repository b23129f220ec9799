/*
 * Checks how red dots are counted from the mirrored server data. Most tests write soldiers, heroes
 * or equipment into the mirror, call resetTable to count anew, and read the counts by entry and in
 * total. The last one draws the badges on a host and looks at their number and place.
 */
#include "journeys/Journey.h"

namespace torvane::dev {
namespace {

class RedDots : public testing::Test {
protected:
    RedDots() { mirror.general.level = 3; }

    // Declared first because the references below are initialised from it.
    Driver game{{.account = SampleStage::Start, .scene = blankScene}};
    ServerData& mirror = game.app().serverData;
    Tips& tips = game.app().tips;
    const catalog::Catalog& catalog = game.app().catalog;
};

TEST_F(RedDots, SoldiersCountOnlyOnceUnlocked) {
    const int gems = catalog.soldierList.find("soldier1")->soulMax[0];
    mirror.soldiers.soldierList = {{.type = 1, .level = 1, .soulGem = gems},
                                   {.type = 2, .level = 0, .soulGem = 999},
                                   {.type = 3, .level = 5, .soulLevel = 9, .soulGem = 999},
                                   {.type = 99, .level = 1}};
    // Type 1 supplies both counts of the total. Types 2 and 3 add nothing in spite of their 999
    // gems, nor does type 99.
    tips.resetTable();
    EXPECT_EQ(tips.soldier["soldier1"].tips(), 2);
    EXPECT_EQ(tips.soldier.tips(), 2);

    mirror.general.level = 1;
    mirror.soldiers.soldierList[0].soulGem = gems - 1;
    tips.resetTable();
    EXPECT_EQ(tips.soldier.tips(), 0);
}

TEST_F(RedDots, ALockedHeroCountsForItsGemsButNotItsSkills) {
    mirror.heroes = {{.heroType = 1, .level = 5, .skillLevels = {1, 1, 0, 2}},
                     {.heroType = 2, .level = 0, .skillLevels = {1, 0, 0, 0}, .soulGem = 999}};
    tips.resetTable();
    EXPECT_THAT(tips.hero["hero1"].skill, ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(tips.hero["hero2"].soul, 1);
    // Two skills of hero1 and the gems of hero2 make 1 + 1 + 1.
    EXPECT_EQ(tips.hero.tips(), 3);
}

TEST_F(RedDots, APieceIsMadeAtItsFirstCostAndAdvancedAtTheNext) {
    const catalog::SoulList& costs = catalog.itemList.getInitInfo({1, 1, 4})->soul;
    protocol::EquipmentPiece& piece = *mirror.equipment.piece(1, 1, 4);
    for (const int inBag : {0, 1}) {
        for (const int lacking : {0, 1}) {
            // inBag also picks the cost: costs[0] makes the piece, costs[1] advances it. One gem
            // short gives a soul count of 0.
            piece.inBag = inBag;
            piece.soulGem = costs[inBag] - lacking;
            tips.resetTable();
            EXPECT_EQ(tips.equipment["zs_wuqi_04"].soul, 1 - lacking);
            EXPECT_EQ(tips.equipment["zs_wuqi_04"].level, inBag);
        }
    }
}

TEST_F(RedDots, TheCastleCountsTheSkillsThatItShows) {
    tips.resetTable();
    EXPECT_EQ(tips.castle.tips(), 8);
    EXPECT_EQ(tips.castle["castle_2"].level, 0);
}

TEST_F(RedDots, AHostHasOneBadgeAtMostOnItsCorner) {
    Group& host = game.app().engine.stage().addAt({400, 300});
    host.name = "host";
    host.add<Rect>(Vec2(100, 60));
    tips.refreshOnceWithoutNumber(host, true);
    tips.refreshOnce(host, 12);
    EXPECT_EQ(host.numChildren(), 2);
    EXPECT_EQ(game.text("host.tips"), "12");
    // A rect of 100 by 60 centred on (400, 300) has its upper right corner at (450, 270), so the
    // dot stands out by 5 both ways.
    EXPECT_EQ(game.node("host.dot").contentBounds().right, 455);
    EXPECT_EQ(game.node("host.dot").contentBounds().top, 265);
    tips.refreshOnce(host, 0);
    EXPECT_EQ(host.numChildren(), 1);
}

} // namespace
} // namespace torvane::dev
