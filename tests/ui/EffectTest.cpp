/*
 * Plays the visual effects on a real stage and checks them at chosen moments of engine time. Each
 * test starts an effect through the shared context, moves the clock with stepFor() in
 * milliseconds, and then looks at positions, scales or the calls counter that the callbacks raise.
 * The chosen times fall between two steps or just beside an expected event, so changing a duration
 * means working them out again.
 */
#include "engine/Native.h"
#include "engine/Physics.h"
#include "ui/UiTest.h"

namespace torvane::ui {
namespace {

class EffectTest : public UiTest {
protected:
    /// "play" lasts half a second and has an event halfway.
    const SkeletonSource figure{write("figure.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "hand", "bone": "root", "attachment": "e_1", "attachments": {"e_1": {}, "e_2": {}}}],
        "animations": {"play": {"duration": 0.5, "events": [[0.25, "half"]]}}})"),
                                "Scenes/UI_images/loading"};
    int calls = 0;
};

TEST_F(EffectTest, ACountTakesAtMostThirtyStepsAndEndsOnItsTarget) {
    // From 100 to 195 there are 95 to go in 30 steps, a little over 3 each, so five steps show
    // 115. From 10 to 17 each step adds 1, and the count is done after seven.
    const struct {
        int from, to, afterFiveSteps;
    } cases[] = {{100, 195, 115}, {195, 100, 180}, {10, 17, 15}, {5, 5, 5}};
    for (const auto& [from, to, afterFiveSteps] : cases) {
        Label& label = context.addLabel(stage, {}, "", 20);
        label.setText(from);
        context.special.coins(label, from, to, 100, [this] { ++calls; });
        // Steps come every 100 ms, so 550 lies between the fifth and the sixth. The further 2500
        // pass the thirtieth, which must land on the target despite the rounding.
        engine.stepFor(550);
        EXPECT_EQ(label.number(), afterFiveSteps);
        engine.stepFor(2500);
        EXPECT_EQ(label.number(), to);
    }
    EXPECT_EQ(calls, 4);
}

TEST_F(EffectTest, AShakeIgnoresASecondOneAndEndsWhereItBegan) {
    Group& field = stage.addAt({30, 40});
    context.special.screenShake(field, 8);
    engine.stepFor(100);
    EXPECT_NE(field.position(), Vec2(30, 40));
    // Called while the field is displaced. It must neither prolong the first shake nor take the
    // displaced position as the place to return to.
    context.special.screenShake2(field, 15);
    engine.stepFor(260);
    EXPECT_EQ(field.position(), Vec2(30, 40));
}

TEST_F(EffectTest, AShineFlashesOnceOrPulsesUntilCleared) {
    Group& flash = stage.add();
    Group& pulse = stage.add();
    context.special.shine(flash, 1.1, 1, {.once = true, .period = 1000});
    const Timer pulses = context.special.shine(pulse, 1.5, 1, {.period = 1000});
    // Two and a half periods: the single flash is long over, and the pulse is at its widest in the
    // middle of the third.
    engine.stepFor(2500);
    EXPECT_EQ(flash.alpha, 0);
    EXPECT_NEAR(pulse.xScale, 1.5, 0.05);
    context.special.clear();
    EXPECT_FALSE(pulses.isActive());
}

TEST_F(EffectTest, ABoomerangBendsTowardsTheHorizontal) {
    PhysicsWorld world(engine, {});
    Body& body = world.addBody(stage.add(), Fixture{.radius = 5});
    // Flies to the left at 30 degrees from the horizontal. The turn halves the angle to 15 and
    // keeps the speed of 100.
    body.setVelocity(Vec2(-std::cos(toRadians(30)), std::sin(toRadians(30))) * 100);
    Special::changeBodyRotation(body);
    EXPECT_NEAR(body.velocity().x, -100 * std::cos(toRadians(15)), 0.01);
    EXPECT_NEAR(body.velocity().y, 100 * std::sin(toRadians(15)), 0.01);
}

TEST_F(EffectTest, SkeletonsPauseWithoutAJumpAndSlowDownTogether) {
    Handle skeleton = context.spineEditor.init(stage, figure);
    skeleton->setAnimation(0, "play", false);
    skeleton->onEvent = [this](int, const SkeletonEvent&) { ++calls; };
    // The event lies at 250 ms and 200 have been played. If the 3000 ms of the pause counted, the
    // single step after resuming would set it off.
    engine.stepFor(200);
    context.spineEditor.pauseAllAnimations();
    engine.stepFor(3000);
    context.spineEditor.resumeAllAnimations();
    engine.step();
    EXPECT_EQ(calls, 0);
    engine.stepFor(100);
    EXPECT_EQ(calls, 1);

    skeleton->timeScale = 2;
    context.spineEditor.slowAllAnimations(0.5);
    // The given factor replaces the skeleton's own scale: 0.5, and not 2 times 0.5.
    EXPECT_EQ(skeleton->timeScale, 0.5);
    context.spineEditor.clearJsonData();
    EXPECT_FALSE(skeleton);
}

TEST_F(EffectTest, AnUnknownAttachmentRaisesAnAlertAndChangesNothing) {
    SkeletonObject& skeleton = context.spineEditor.init(stage, figure);
    skeleton.changeItem("hand", "e_2");
    EXPECT_EQ(engine.native().alert(), nullptr);
    skeleton.changeItem("hand", "axe");
    EXPECT_THAT(engine.native().alert()->message, testing::StartsWith("Attachment named: axe"));
    EXPECT_EQ(skeleton.shownAttachment("hand"), "e_2");
}

TEST_F(EffectTest, AnEffectRemovesItselfAfterItsPasses) {
    const auto play = [this](bool loop, int loops) {
        // A Handle becomes false once its object is removed, which is how the test sees an effect
        // end.
        return Handle(context.spineEditor.createEffect(stage, figure, "play", {}, {loop, loops, [this] { ++calls; }}));
    };
    const auto once = play(false, 0);
    const auto thrice = play(true, 3);
    const auto endless = play(true, 0);
    // One pass takes 500 ms: at 1400 the single effect is gone and the third pass still runs, and
    // at 1700 that one is gone too. Looping with a count of 0 never ends, so its callback stays
    // silent and calls is 2.
    engine.stepFor(1400);
    EXPECT_TRUE(!once && thrice && endless);
    engine.stepFor(300);
    EXPECT_TRUE(!thrice && endless);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace torvane::ui
