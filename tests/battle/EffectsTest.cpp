#include "battle/Effects.h"
#include "battle/Fight.h"

namespace torvane::battle {
namespace {

TEST(Effects, AFigureTakesTheLeastMoveThatKeepsItOnTheScreenAndClearOfTheHud) {
    const Box screen{0, 0, 1136, 640};
    const std::vector<Box> hud{{1050, 0, 1136, 90}, {400, 40, 736, 100}};
    constexpr double gap = 8;
    struct Case {
        Box figure;
        Vec2 shift;
    };
    const Case cases[] = {
        {{100, 200, 160, 240}, {0, 0}},    {{1120, 300, 1180, 340}, {-44, 0}}, // Off the right edge.
        {{900, -30, 960, 10}, {0, 30}},                                        // Off the top, between the two.
        {{1100, 20, 1160, 60}, {-24, 78}}, // Off the edge and under a button: below it is nearer than beside it.
        {{1000, 30, 1046, 70}, {-4, 0}},   // Just touching the button: beside it is nearer.
        {{540, 50, 600, 90}, {0, 58}},     // Under the banner, which has no room above it.
        {{380, 60, 420, 100}, {-28, 0}},   // Over the banner's end.
        {{-20, 700, 40, 760}, {20, -120}}, // Below the bottom left corner.
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.figure.left));
        EXPECT_EQ(placeClear(each.figure, screen, hud, gap), each.shift);
    }
    EXPECT_EQ(placeClear({1120, 300, 1180, 340}, screen, {screen}, gap), Vec2(-44, 0));
}

TEST(Effects, TheNumbersOfATallBossAtTheEdgeStayOnTheScreenAndClearOfTheHudAllTheirLife) {
    for (const NumberKind kind : {NumberKind::Damage, NumberKind::Critical}) {
        Field field;
        const Box screen{0, 0, field.engine.width(), field.engine.height()};
        field.hudParts = {{field.engine.width() - 170, 0, field.engine.width(), 90}, {300, 0, 836, 100}};
        field.battle.y = -120;
        Unit& boss = field.enemy("boss1", field.engine.width() - 20);
        showNumber(boss, 12345, kind);
        const Handle number(boss.get<Group>("number"));
        for (double ms = 0; number; ms += Engine::frameMs) {
            SCOPED_TRACE(ms);
            const Box box = number->contentBounds();
            EXPECT_GE(box.left, screen.left);
            EXPECT_LE(box.right, screen.right);
            EXPECT_GE(box.top, screen.top);
            for (const Box& part : field.hudParts) {
                EXPECT_TRUE(box.intersected(part).isEmpty());
            }
            ASSERT_LT(ms, 1000);
            field.run(Engine::frameMs);
        }
    }
}

TEST(Effects, ANumberComesInFromTheEdgeByAtMostHalfItsWidthAndStaysPutWhileItsUnitIsOutOfView) {
    struct Case {
        std::string_view unit;
        double pastTheEdge; ///< Of its health bar, beyond the screen's right edge.
        double shift;       ///< To the left, in halves of the number's width at its widest.
        bool isSeen;
        bool isWhole;
        bool isUnderHud = false;
    };
    const Case cases[] = {
        {"far beyond the edge", 300, 0, false, false},
        {"half off", 0, 1, true, true},
        {"mostly off", 20, 1, true, false},
        {"under the HUD", -400, 0, true, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.unit);
        Field field;
        const double width = field.engine.width();
        Dummy& unit = field.dummy(Side::Enemy, width + each.pastTheEdge);
        const double barY = unit.y + unit.bloodBarOffset.y + field.battle.y;
        const Box hud{0, 0, width, barY + 20};
        if (each.isUnderHud) {
            field.hudParts = {hud};
        }
        showNumber(unit, 123, NumberKind::Damage);
        const Handle number(unit.get<Group>("number"));
        const double widest = 2 * number->width();
        EXPECT_NEAR(unit.bloodBarOffset.x - number->x, each.shift * widest / 2, 1e-9);
        for (double ms = 0; number; ms += Engine::frameMs) {
            SCOPED_TRACE(ms);
            const Box box = number->contentBounds();
            EXPECT_EQ(box.left < width, each.isSeen);
            EXPECT_TRUE(!each.isWhole || box.right <= width);
            EXPECT_TRUE(!each.isUnderHud || box.top >= hud.bottom);
            ASSERT_LT(ms, 1000);
            field.run(Engine::frameMs);
        }
    }
}

} // namespace
} // namespace torvane::battle
