/*
 * Drives a camera inside a real engine, moving a focus node and reading back where the view lands.
 * The fixture lays a 1000 by 640 screen over a 2400 by 768 area, so the camera's x can run only
 * from -1400 to 0.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "screens/battle/Camera.h"

namespace torvane {
namespace {

class CameraTest : public testing::Test {
protected:
    CameraTest() {
        camera.setClampingBounds({.limit = {0, 128}, .size = {2400, 768}});
        camera.switchOn(true);
    }

    Engine engine{{.contentSize = {1000, 640}}};
    Camera& camera = engine.stage().add<Camera>();
    Node& focus = camera.addAt({1500, 578});
};

TEST_F(CameraTest, FollowsWithinItsBoundsAndShiftsTheLayersByDepth) {
    const Group& sky = camera.newLayer("sky", {-0.8, 0});
    camera.setFocus(focus, {150, 0});
    camera.start();
    // Centring on 1350 plus the offset 150 gives 500 - 1500 = -1000; the other two would overshoot
    // and are held at 0 and -1400.
    for (const auto& [focusX, viewX] : {std::pair{100, 0}, {1350, -1000}, {9000, -1400}}) {
        focus.x = focusX;
        engine.step();
        EXPECT_EQ(camera.position(), Vec2(viewX, -128));
        EXPECT_NEAR(sky.localToContent().x, viewX * 0.2, 1e-9);
    }
    camera.stop();
    focus.x = 0;
    engine.step();
    EXPECT_EQ(camera.x, -1400);
    EXPECT_THROW(camera.getLayer("sea"), std::out_of_range);
}

TEST_F(CameraTest, StartsAfterAPanOrFromWhereItStands) {
    camera.setFocus(focus);
    camera.start(10);
    engine.stepFor(5 * Engine::frameMs - 1);
    // Halfway through a pan of ten steps of 100, give or take one step.
    EXPECT_NEAR(camera.x, -500, 101);
    EXPECT_FALSE(camera.isRunning());
    engine.stepFor(300);
    EXPECT_TRUE(camera.isRunning());
    EXPECT_EQ(camera.x, -1000);

    focus.x = 600;
    camera.setFocus(focus, {}, true);
    camera.start();
    // Only the change since the start counts: the view goes from -1000 to -1030, not to the
    // centred -130.
    focus.x += 30;
    engine.step();
    EXPECT_EQ(camera.x, -1030);
}

TEST_F(CameraTest, ADragEndsATransition) {
    camera.transitionTo({.time = 500, .x = -800});
    camera.drag({.phase = TouchPhase::Began, .position = {700, 0}});
    camera.drag({.phase = TouchPhase::Moved, .position = {400, 0}});
    // Outlasts the transition, which would have ended at -800.
    engine.stepFor(600);
    EXPECT_EQ(camera.x, -300);
}

} // namespace
} // namespace torvane
