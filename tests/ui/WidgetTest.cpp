/*
 * Drives the widgets through an engine without a window: touches go in through the fixture, time
 * passes through engine.step and stepFor, and results are read from nodes, shown shares and
 * callbacks. A test that waits for a tween steps past its length before it looks. Handlers count
 * into the shared `releases` or push to a list, which also lets a test show that something did not
 * happen. The last test needs no engine and checks plain geometry.
 */
#include "engine/Resources.h"
#include "engine/Shapes.h"
#include "engine/TextField.h"
#include "ui/Carousel.h"
#include "ui/DigitBoard.h"
#include "ui/GridView.h"
#include "ui/Placement.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressCircle.h"
#include "ui/TapToEdit.h"
#include "ui/Toolkit.h"
#include "ui/UiTest.h"

namespace torvane::ui {
namespace {

using testing::ElementsAre;

class WidgetTest : public UiTest {
protected:
    Button& addButton(Group& parent, Vec2 position) {
        return parent.addAt<Button>(position, ButtonOptions{.defaultSrc = panelFace("images/btn.png", {120, 60}),
                                                            .onRelease = [this] { ++releases; }});
    }

    const Frame& picture = engine.resources().image("images/btn.png");
    // Counts callbacks of buttons, bars and circles alike. GoogleTest makes a new fixture for each
    // test, so it starts at 0 every time.
    int releases = 0;
};

TEST_F(WidgetTest, AButtonGrowsWhileHeldAndActsOnceOnAReleaseInside) {
    const Vec2 inside(200, 200);
    const Vec2 outside(500, 200);
    Button& button = addButton(stage, inside);

    touch(TouchPhase::Began, inside);
    EXPECT_TRUE(button.overImage().isVisible && !button.defaultImage().isVisible);
    // The held picture is a tenth larger than the button: 120 * 1.1 = 132.
    EXPECT_NEAR(button.overImage().contentBounds().width(), 132, 1e-6);
    touch(TouchPhase::Moved, outside);
    EXPECT_FALSE(button.overImage().isVisible);
    touch(TouchPhase::Ended, outside);

    // None of the next three may count: a press that began outside, one that was cancelled, and a
    // tap on an inactive button.
    drag(outside, inside);
    touch(TouchPhase::Began, inside);
    touch(TouchPhase::Cancelled, inside);
    button.isActive = false;
    tap(inside);
    EXPECT_EQ(releases, 0);

    button.isActive = true;
    touch(TouchPhase::Began, inside);
    touch(TouchPhase::Moved, outside);
    touch(TouchPhase::Moved, inside);
    touch(TouchPhase::Ended, inside);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(button.defaultImage().isVisible);
}

TEST_F(WidgetTest, AButtonKeepsTouchesFromWhatLiesBeneathAndKeepsALookSetOnRelease) {
    addButton(stage, {200, 200});
    Button& front = addButton(stage, {200, 200});
    // Replacing this handler leaves `releases` to the button beneath, so the count tells which of
    // the two got a tap.
    front.onRelease = [&front] { front.showOver(true); };
    tap({200, 200});
    EXPECT_TRUE(front.overImage().isVisible);
    front.isActive = false;
    tap({200, 200});
    EXPECT_EQ(releases, 0);

    // While merely inactive, the front button still held the tap back; once its listener is gone,
    // the tap reaches the button beneath.
    front.removeButtonEventListener();
    tap({200, 200});
    EXPECT_EQ(releases, 1);
}

TEST_F(WidgetTest, ALongCaptionShrinksToItsButton) {
    Button& button = addButton(stage, {});
    button.setText("Short");
    button.setText("A caption far too long for it");
    // Two captions were set, yet there are three children, so the second caption did not add
    // another label.
    EXPECT_EQ(button.numChildren(), 3);
    EXPECT_LT(button.text()->width(), 120);
}

TEST_F(WidgetTest, APanelKeepsItsCornersUnlessItIsTooSmallForThem) {
    auto& panel = stage.add<GridView>(picture.part({0, 0, 40, 31}), Vec2(300, 200));
    EXPECT_EQ(panel.childAt(0).contentBounds(), Box(-150, -100, -137, -87));
    panel.setSize({300, 20});
    EXPECT_NEAR(panel.height(), 20, 1e-6);
    // Two corners of 13 points need 26, more than the height of 20, so they shrink to 10 each, in
    // width as well.
    EXPECT_NEAR(panel.childAt(0).contentBounds().width(), 10, 1e-6);
}

TEST_F(WidgetTest, DigitsRunLeftFromTheUnitsOrRightFromTheOrigin) {
    const auto placesOf = [this](bool left, std::initializer_list<double> numbers) {
        auto& board = stage.add<DigitBoard>(DigitOptions{.left = left});
        for (const double number : numbers) {
            board.showNumber(number);
        }
        std::vector<std::pair<double, int>> places;
        for (Node* digit : board.children()) {
            for (int value = 0; value <= 9; ++value) {
                const Frame& frame = context.atlas(NUMBERIMAGES.atlas).frame(fmt::format("nums_{}", value));
                // A digit is recognised by comparing its picture's source with those of nums_0 to
                // nums_9, so the result holds both where it stands and what it reads.
                if (frame.source == dynamic_cast<Image*>(digit)->frame().source) {
                    places.emplace_back(digit->x, value);
                }
            }
        }
        return places;
    };
    using Place = std::pair<double, int>;
    // Places are 30 apart and the fraction is dropped: 120.7 puts the 0 at 0, the 2 at -30 and the
    // 1 at -60.
    EXPECT_THAT(placesOf(false, {120.7}), ElementsAre(Place(-60, 1), Place(-30, 2), Place(0, 0)));
    EXPECT_THAT(placesOf(true, {120}), ElementsAre(Place(30, 1), Place(60, 2), Place(90, 0)));
    // A negative number shows as a single 0, and the digits of the earlier 120 are gone.
    EXPECT_THAT(placesOf(false, {120, -5}), ElementsAre(Place(0, 0)));
}

TEST_F(WidgetTest, ABarStaysWithinItsTotal) {
    auto& bar = stage.add<ProgressBar>(picture, picture, 100, 250);
    bar.onComplete = [this] { ++releases; };
    EXPECT_EQ(bar.foreground().shownShare, 1);
    bar.set(-5, 1);
    engine.stepFor(100);
    EXPECT_EQ(bar.foreground().shownShare, 0);

    bar.set(100);
    engine.stepFor(500);
    EXPECT_NEAR(bar.foreground().shownShare, 0.5, 0.04);
    engine.stepFor(600);
    // The handler was set during both sweeps, down to 0 and up to 100, yet one call is expected.
    EXPECT_EQ(releases, 1);
    // A total of 0 must give an empty bar, although there is nothing to divide by.
    EXPECT_EQ(stage.add<ProgressBar>(picture, picture, 0, 5).foreground().shownShare, 0);
}

TEST_F(WidgetTest, ACooldownFreezesInAPauseAndEndsInTheTimeItHadLeft) {
    auto& circle = stage.add<ProgressCircle>(CirclePictures{picture, picture}, 1000, 1000);
    circle.setFlag(0);
    circle.setFlag(5);
    circle.onComplete = [this] { ++releases; };
    circle.set(0, 1000);
    engine.stepFor(400);
    engine.timers().pauseAll();
    engine.stepFor(5000);
    // 400 of the 1000 have run, so 600 are left however long the pause lasts; the tolerance leaves
    // room for the length of a step.
    EXPECT_NEAR(circle.shown(), 600, 35);

    engine.timers().resumeAll();
    engine.stepFor(500);
    // 400 + 500 = 900 is still short of 1000, and the next 150 pass it. Setting 0 once more
    // afterwards must not call the handler again.
    EXPECT_EQ(releases, 0);
    engine.stepFor(150);
    circle.set(0);
    EXPECT_EQ(releases, 1);
}

TEST_F(WidgetTest, TheThumbFollowsTheListAndStaysPutWhenThereIsNoWayToScroll) {
    ScrollView& view = newScrollView(stage.addAt<Rect>({100, 200}, Vec2(400, 300)), {0, 20});
    // The centre moves down by 20 and the height grows by 40, so the top edge stays at 50 while
    // the bottom goes from 350 to 390.
    EXPECT_EQ(view.contentBounds(), Box::around({100, 220}, {400, 340}));
    Node& thumb = stage.addAt<Rect>({0, 7}, Vec2(10, 40));
    newVerticalScrollBar(thumb, stage.addAt<Rect>({0, 200}, Vec2(10, 240)), view);

    // Content of 340 just fills the view, so the thumb keeps the odd place of 7 that it was given.
    view.setScrollHeight(340);
    engine.step();
    EXPECT_EQ(thumb.y, 7);
    view.setScrollHeight(1000);
    engine.step();
    // The track spans 80 to 320 and the thumb is 40 high, so its centre runs from 100 to 300. The
    // far end belongs to the greatest scroll, 1000 - 340 = 660.
    EXPECT_EQ(thumb.y, 100);
    view.scrollTo({0, -660});
    engine.stepFor(100);
    EXPECT_EQ(thumb.y, 300);
}

TEST_F(WidgetTest, TheCarouselTurnsAndSpringsBack) {
    auto& carousel = stage.add<Carousel>(CarouselOptions{.tweenTime = 250, .fullscreen = true});
    std::vector<Group*> pages;
    for (int page = 0; page < 3; ++page) {
        pages.emplace_back(&carousel.addPage())->add<Rect>(Vec2(400, 300));
    }
    std::vector<int> rests;
    carousel.onComplete = [&rests](int position) { rests.push_back(position); };
    const auto dragBy = [&](double distance) {
        drag({600, 30}, {600 + distance, 30});
        engine.stepFor(400);
        EXPECT_EQ(pages[carousel.current()]->localToContent(), engine.centre());
    };
    dragBy(-200);
    carousel.isActive = true;
    // From page 0, a drag of 60 springs back, 90 turns to page 1 and 100 to page 2. The next 100
    // finds no further page and rests on 2 again, and the last drag turns back to 1. The drag made
    // before activation left no entry.
    for (const double distance : {-60, -90, -100, -100, 90}) {
        dragBy(distance);
    }
    carousel.now(0);
    carousel.prev();
    carousel.next(5);
    context.special.clear();
    engine.stepFor(1000);
    EXPECT_THAT(rests, ElementsAre(0, 1, 2, 2, 1, 0, 2));

    // The touch is sent by hand because `drag` ends where it last moved, while this one has to end
    // on the rectangle that swallows touches.
    stage.addAt<Rect>({660, 30}, Vec2(20, 20)).swallowTouches();
    engine.input().touch(TouchPhase::Began, {600, 30});
    engine.input().touch(TouchPhase::Moved, {630, 30});
    engine.input().touch(TouchPhase::Ended, {660, 30});
    engine.stepFor(400);
    EXPECT_EQ(pages[2]->localToContent(), engine.centre()) << "also when the drag ends on a button";
}

TEST_F(WidgetTest, EachEntryBoxHasItsOwnValueAndTakesItsFieldWithIt) {
    std::vector<std::string> entered;
    Group& screen = stage.add();
    const auto addBox = [&](double y) -> Label& {
        Label& label = context.addLabel(screen, {200, y}, "", 20);
        initText(context, screen.addAt<Rect>({200, y}, Vec2(200, 50)), label, addButton(screen, {500, y}),
                 [&entered](const std::string& value) { entered.push_back(value); });
        return label;
    };
    const Label& first = addBox(100);
    addBox(300);

    tap({200, 100});
    engine.stepFor(200);
    engine.input().type("1234");
    tap({500, 100});
    // Nothing was typed into the second box, so its button hands over an empty value and not the
    // 1234 of the first.
    tap({500, 300});
    EXPECT_EQ(first.text(), "1234");
    EXPECT_THAT(entered, ElementsAre("1234", ""));
    EXPECT_EQ(engine.input().keyboardFocus(), nullptr);

    tap({200, 100});
    engine.stepFor(200);
    EXPECT_EQ(engine.input().keyboardFocus()->text(), "1234");
    // The open field goes with its screen, and the input must not keep pointing at it.
    screen.remove();
    EXPECT_EQ(engine.input().keyboardFocus(), nullptr);
}

TEST(Placement, GridsAreCentredOnTheirOrigin) {
    // Index 4 in four columns is column 0 of row 1: x = (0 - 1.5) * 100 = -150 and y = 1 * 80.
    EXPECT_EQ(hypodispersionW(4, 4, {100, 80}), Vec2(-150, 80));
    EXPECT_EQ(hypodispersionW(1, 4, {100, 80}, {15, 100}), Vec2(-35, 100));
    // Seven cells in five columns make two rows, centred in height too: y = (0 - 0.5) * 100 = -50.
    // The single row of the next case stands at 0.
    EXPECT_EQ(hypodispersionWH(0, 7, 5, {95, 100}), Vec2(-190, -50));
    EXPECT_EQ(hypodispersionWH(4, 5, 5, {95, 100}), Vec2(190, 0));
    EXPECT_DOUBLE_EQ(pointRotation({-10, -10}, {0, 0}), 45);
    EXPECT_DOUBLE_EQ(pointRotation({0, 10}, {0, 0}), 90);
}

} // namespace
} // namespace torvane::ui
