/*
 * Checks when timers and tweens fire as the engine is stepped. The log gives the order of the
 * callbacks, and node positions show how far a tween has come. One step lasts a thirtieth of a
 * second, so several deadlines can fall within it.
 */
#include "engine/Workshop.h"

namespace torvane {

using SchedulerTest = Workshop;

TEST_F(SchedulerTest, TimersFireByDeadlineThenCreationAndCatchUp) {
    engine.timers().after(stage, 20, note("b"));
    engine.timers().every(stage, 10, note("t"), 4, note("end"));
    engine.timers().after(stage, 0, [&] {
        note("a")();
        // Made during the step, so it waits for the next one despite its zero delay.
        engine.timers().after(stage, 0, note("later"));
    });
    EXPECT_EQ(log, "");
    engine.step();
    EXPECT_EQ(log, "a t b t t ");
    engine.step();
    EXPECT_EQ(log, "a t b t t later t end ");
}

TEST_F(SchedulerTest, ARepeatingTimerKeepsItsRemainderAndMayCancelItself) {
    int count = 0;
    Timer timer;
    // 750 ms is 22.5 frames. Counting anew from the frame that fired would stretch this to 23 and
    // give 39 calls, not 40.
    timer = engine.timers().every(stage, 750, [&] {
        if (++count == 50) {
            timer.cancel();
        }
    });
    engine.stepFor(30'000);
    EXPECT_EQ(count, 40);
    engine.stepFor(30'000);
    EXPECT_EQ(count, 50);
}

TEST_F(SchedulerTest, APauseHoldsWhatExistsAndNothingElse) {
    Rect& square = addSquare(stage, {0, 0});
    engine.timers().tween(square, {.time = 1000, .x = 100, .onComplete = note("arrived")});
    engine.plainTimers().after(stage, 700, note("plain"));
    engine.stepFor(500);
    engine.timers().pauseAll();
    engine.timers().after(stage, 100, note("new"));
    engine.stepFor(5000);
    EXPECT_NEAR(square.x, 50, 1e-6);
    engine.timers().resumeAll();
    engine.stepFor(500);
    EXPECT_EQ(square.x, 100);
    EXPECT_EQ(log, "new plain arrived ");
}

TEST_F(SchedulerTest, ADelayedTweenStartsFromWhereTheNodeThenIs) {
    Rect& square = addSquare(stage, {0, 0});
    engine.timers().tween(square, {.time = 200, .delay = 200, .x = 100});
    engine.stepFor(200);
    square.x = 60;
    engine.stepFor(100);
    // Halfway from 60 to 100; a start remembered from creation would give 50.
    EXPECT_NEAR(square.x, 80, 1e-6);
}

} // namespace torvane
