/*
 * Checks as plain geometry, without a running game, where placeFingertip puts the pointing hand
 * for a control. The tests intersect the glove's box at the returned point with the boxes of the
 * words around it. The hand stays at the control's centre if it hides nothing there and moves away
 * otherwise, and where some words must be hidden, the control's own stay readable.
 */
#include <gmock/gmock.h>

#include "screens/tutorial/HandPlacement.h"

namespace torvane {

namespace {

constexpr Vec2 canvas{960, 640};

// An empty list gives false, so a control without words passes the checks for hidden captions.
bool hidesAny(Vec2 fingertip, const std::vector<Box>& captions) {
    return std::ranges::any_of(captions,
                               [&](const Box& caption) { return !caption.intersected(gloveAt(fingertip)).isEmpty(); });
}

TEST(HandPlacement, TheFingertipLeavesEveryWordReadableWhereItCan) {
    struct Case {
        const char* what;
        Box control;
        Captions captions;
        bool isAtCentre;
    };
    const Box button = Box::around({400, 300}, {140, 56});
    const Box caption = Box::around({400, 296}, {60, 24});
    const Box lowButton = Box::around({400, 600}, {140, 56});
    const Box lowCaption = Box::around({400, 596}, {60, 24});
    const Box neighbourBelow = Box::around({340, 360}, {100, 24});
    const Box plate = Box::around({400, 400}, {80, 80});
    const Box nameAbove = Box::around({400, 340}, {90, 24});
    // A place on a map, named at its foot, and a building at the canvas's right edge, named on its lowest part.
    const Box island = Box::around({400, 420}, {180, 140});
    const Box islandName = Box::around({400, 505}, {120, 26});
    const Box building = Box::around({870, 422}, {160, 160});
    const Box buildingName = Box::around({870, 492}, {81, 22});
    for (const Case& each : {
             Case{"a button without words", button, {}, true},
             Case{"a caption on the button", button, {{caption}, {}}, false},
             Case{"a caption at the foot of the canvas", lowButton, {{lowCaption}, {}}, false},
             Case{"a neighbour's words below", button, {{caption}, {neighbourBelow}}, false},
             Case{"words clear of the hand at rest", plate, {{nameAbove}, {}}, true},
             Case{"a name below the control", island, {{islandName}, {}}, false},
             Case{"a control at the right edge", building, {{buildingName}, {}}, false},
         }) {
        SCOPED_TRACE(each.what);
        const Vec2 tip = placeFingertip(each.control, each.captions, canvas);
        // Checked both ways: the hand must not leave the centre without need, and must leave it
        // when it would hide words there.
        EXPECT_EQ(tip == each.control.centre(), each.isAtCentre);
        EXPECT_FALSE(hidesAny(tip, each.captions.own));
        EXPECT_FALSE(hidesAny(tip, each.captions.others));
        // The glove at the origin gives its reach below the fingertip, and at most half of that
        // may pass the canvas's foot. A control whose centre lies lower still sets the limit
        // itself.
        EXPECT_LE(tip.y, std::max(each.control.centre().y, canvas.y - gloveAt({}).bottom / 2));
        EXPECT_LE(tip.x, std::max(each.control.centre().x, canvas.x - gloveAt({}).right / 2));
    }
}

TEST(HandPlacement, AControlsOwnWordsComeBeforeItsNeighbours) {
    // The button spans 600 to 640 in height and so ends at the canvas's foot. Its right edge is at
    // 470 and the neighbour's words begin at 480.
    const Box button = Box::around({400, 620}, {140, 40});
    const Box caption = Box::around({400, 620}, {120, 24});
    // A neighbour right beside it, and no room below: the hand can only choose whose words it hides.
    const Box neighbour = Box::around({560, 620}, {160, 24});
    const Vec2 tip = placeFingertip(button, {{caption}, {neighbour}}, canvas);
    EXPECT_FALSE(hidesAny(tip, {caption}));
    EXPECT_TRUE(hidesAny(tip, {neighbour}));
}

} // namespace

} // namespace torvane
