/*
 * Drives simulated touches, wheel turns and keys through an engine and compares the log written by
 * the handlers with the expected order. Touch tests put nodes at known points and read who heard
 * which phase. Scroll tests also step the engine, because flings, springs and glides advance with
 * its time. Keyboard tests type into text fields and read their text back.
 */
#include "engine/Native.h"
#include "engine/ScrollView.h"
#include "engine/TextField.h"
#include "engine/Workshop.h"

namespace torvane {

class InputTest : public Workshop {
protected:
    // The letter is picked by the phase's number, so the string must follow the order of the
    // TouchPhase enumerators. `handles` is the handler's answer: true ends the touch's journey,
    // false lets it travel on.
    void listen(Node& node, const std::string& name, bool handles) {
        node.onTouch = [this, name, handles](const Touch& touch) {
            log += name + "BMEC"[static_cast<int>(touch.phase)] + " ";
            return handles;
        };
    }
};

// The squares share one spot and later ones lie in front. `back` handles the touch, so `never`
// beneath it stays silent.
TEST_F(InputTest, ATouchGoesFrontToBackAndUpUntilHandled) {
    listen(addSquare(stage, {100, 100}), "never", true);
    listen(addSquare(stage, {100, 100}), "back", true);
    Group& group = stage.add();
    listen(group, "group", false);
    listen(addSquare(group, {100, 100}), "second", false);
    listen(addSquare(group, {100, 100}), "first", false);
    Rect& hidden = addSquare(stage, {100, 100});
    hidden.isVisible = false;
    listen(hidden, "hidden", false);

    engine.input().touch(TouchPhase::Began, {100, 100});
    EXPECT_EQ(log, "firstB secondB groupB backB ");

    // An invisible node is passed over until this flag makes it take touches all the same.
    hidden.isHitTestable = true;
    engine.input().touch(TouchPhase::Ended, {100, 100});
    EXPECT_TRUE(log.ends_with("hiddenE firstE secondE groupE backE "));
}

TEST_F(InputTest, EachPhaseIsHitTestedUnlessTheFocusIsTaken) {
    Rect& left = addSquare(stage, {50, 50});
    listen(left, "left", true);
    listen(addSquare(stage, {250, 50}), "right", true);
    // One frame gives Began at 50, then Moved and Ended at 250. Without focus the last two go to
    // the square under the finger, which spans 200 to 300.
    drag({50, 50}, {250, 50}, 1);
    EXPECT_EQ(log, "leftB rightM rightE ");

    log.clear();
    left.onTouch = [&](const Touch& touch) {
        left.takeFocus(touch);
        return note("held")(), true;
    };
    drag({50, 50}, {250, 50}, 1);
    EXPECT_EQ(log, "held held held ");
}

TEST_F(InputTest, HitsFollowMirroredAndTurnedParents) {
    Group& group = stage.addAt({200, 150});
    group.xScale = -1;
    group.rotation = 90;
    // Mirroring takes (100, 0) to (-100, 0) and the quarter turn takes that to (0, -100), so the
    // square's centre is at (200, 50) on the stage and its top at 0.
    Rect& square = addSquare(group, {100, 0});
    square.onTap = [&](const Tap&) { return note("tap")(), true; };
    click({200, 250});
    EXPECT_EQ(log, "");
    click({200, 50});
    EXPECT_EQ(log, "tap ");
    EXPECT_NEAR(group.contentBounds().top, 0, 1e-9);
}

TEST_F(InputTest, AScrollViewTellsAPressOnAChildFromADrag) {
    ScrollView& view = stage.addAt<ScrollView>({100, 100}, ScrollOptions{.size = {200, 200}});
    Rect& button = addSquare(view.content(), {50, 50});
    listen(button, "", true);
    listen(addSquare(view.content(), {50, 250}), "clipped", true);
    view.setScrollHeight(1000);

    // The view covers 0 to 200, so this child, at 200 to 300, is cut off and must not hear the
    // click.
    click({50, 250});
    click({50, 50});
    EXPECT_EQ(log, "B E ");

    log.clear();
    // The button handles its touches, yet the view takes over once the finger travels: the button
    // gets a cancel instead of an end, and the content follows the full 80.
    drag({50, 90}, {50, 10}, 4);
    EXPECT_EQ(log, "B C ");
    EXPECT_EQ(view.contentPosition(), Vec2(0, -80));
    engine.stepFor(3000);
    EXPECT_LT(view.contentPosition().y, -150) << "a fling goes on";

    drag({150, 10}, {150, 900});
    EXPECT_GT(view.contentPosition().y, 0) << "it stretches";
    engine.stepFor(2000);
    EXPECT_EQ(view.contentPosition(), Vec2(0, 0)) << "and springs back";

    // The wheel stops at the limit without stretching: 200 of view less 1000 of content is -800.
    engine.input().wheel({50, 50}, {0, -100});
    EXPECT_EQ(view.contentPosition(), Vec2(0, -800));
}

TEST_F(InputTest, AScrollCompletesAlsoWithoutTimeOrDistance) {
    ScrollView& view = stage.add<ScrollView>(ScrollOptions{.size = {200, 200}});
    for (const double ms : {0, 100}) {
        view.scrollTo({0, 0}, ms, note("done"));
        engine.stepFor(200);
    }
    EXPECT_EQ(log, "done done ");
}

TEST_F(InputTest, NeitherFingerNorWheelRobsAGlideOfItsCompletion) {
    ScrollView& view = stage.addAt<ScrollView>({100, 100}, ScrollOptions{.size = {200, 200}});
    view.setScrollHeight(1000);
    view.scrollTo({0, -500}, 500, note("done"));
    // The drag's five frames fall within the 500 ms glide, which must still reach its target and
    // complete once.
    drag({50, 90}, {50, 10});
    engine.input().wheel({50, 50}, {0, 1});
    engine.stepFor(500);
    EXPECT_EQ(log, "done ");
    EXPECT_EQ(view.contentPosition(), Vec2(0, -500));
}

TEST_F(InputTest, TheKeyboardDoesNotReachACoveredField) {
    const TextFieldOptions options{.size = {200, 40}};
    stage.addAt<TextField>({200, 50}, options);
    stage.addAt<Rect>(engine.centre(), engine.size()).swallowTouches();
    TextField& front = stage.addAt<TextField>({200, 150}, options);
    front.focus();
    // Tab finds no other field to go to, as the first lies under the cover, so the focus stays in
    // front.
    engine.input().key(Key::Tab);
    engine.input().type("a");
    engine.native().showAlert({});
    engine.input().type("b");
    EXPECT_EQ(front.text(), "a");
}

TEST_F(InputTest, AFieldEditsCharactersNotBytesAndHandsOnTheKeyboard) {
    TextField& name = stage.addAt<TextField>({200, 50}, TextFieldOptions{.size = {200, 40}});
    TextField& secret = stage.addAt<TextField>({200, 150}, TextFieldOptions{.size = {200, 40}, .isSecure = true});
    Input& input = engine.input();
    click({200, 50});
    input.type("a城堡");
    // The caret now stands before the last character, so Backspace removes the middle one, three
    // bytes long. The typed "é" then takes the place of the unfinished "ch".
    input.key(Key::Left);
    input.key(Key::Backspace);
    input.compose("ch");
    input.type("é");
    input.key(Key::Tab);
    input.type("x");
    click({10, 10});
    input.type("lost");
    EXPECT_EQ(name.text(), "aé堡");
    EXPECT_EQ(secret.text(), "x");
}

TEST_F(InputTest, AnAlertTakesEveryTouchAndTheBackKey) {
    listen(addSquare(stage, {20, 20}), "beneath", true);
    engine.onBackKey.connect(stage, note("back"));
    const auto choose = [&](int button) { log += std::to_string(button) + " "; };
    engine.native().showAlert({.title = "Leave?", .buttons = {"No", "Yes"}, .onChoice = choose});
    click({20, 20});
    click(engine.root().get("native.alert.button1").contentBounds().centre());
    engine.native().showAlert({.onChoice = choose});
    // The first Back answers the alert with 0; the second finds no alert and reaches `onBackKey`.
    engine.input().key(Key::Back);
    engine.input().key(Key::Back);
    EXPECT_EQ(log, "1 0 back ");
}

} // namespace torvane
