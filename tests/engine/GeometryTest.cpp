/*
 * Checks how a box, given as left, top, right and bottom, is moved, scaled and grown.
 */
#include <gtest/gtest.h>

#include "engine/Geometry.h"

namespace torvane {
namespace {

TEST(Geometry, ABoxMovesScalesAboutTheOriginAndGrowsOnEverySide) {
    const Box box{10, -20, 30, 40};
    EXPECT_EQ(box.moved({5, -5}), Box(15, -25, 35, 35));
    EXPECT_EQ(box.scaled(2), Box(20, -40, 60, 80));
    EXPECT_EQ(box.grown(4), Box(6, -24, 34, 44));
    // The box is 20 wide, so taking 10 from each side leaves no width.
    EXPECT_TRUE(box.grown(-10).isEmpty());
}

} // namespace
} // namespace torvane
