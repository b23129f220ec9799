/*
 * Plays small skeleton animations by hand and checks their events, completions and poses.
 * `addFigure` writes a skeleton file, loads it and connects handlers that log event names and loop
 * counts; the tests then call `advance` with seconds and read the log. Some replace those handlers
 * to change or remove the figure in mid-advance.
 */
#include <gmock/gmock.h>

#include "engine/Resources.h"
#include "engine/Skeleton.h"
#include "engine/Workshop.h"

namespace torvane {

class SkeletonTest : public Workshop {
protected:
    // The figure is scaled by 2. "attack" lasts 0.5 s, moves the arm by 100, swaps the sword for
    // the axe at 0.2 s and has events at its very start and end.
    Skeleton& addFigure() {
        writeFile(directory.path() / "figure.json", R"({
            "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
            "slots": [{"name": "hand", "bone": "arm", "attachment": "sword", "attachments": {"sword": {}, "axe": {}}}],
            "animations": {
                "stand": {"duration": 0.1},
                "attack": {"duration": 0.5, "bones": {"arm": {"x": [[0, 0], [0.5, 100]]}},
                           "slots": {"hand": {"attachment": [[0.2, "axe"]]}},
                           "events": [[0, "first"], [0.5, "last", "!"]]}}})");
        Skeleton& figure = stage.add<Skeleton>(engine.resources().skeleton("figure"), atlas, 2);
        figure.onEvent = [this](int, const SkeletonEvent& event) { log += event.name + event.text + " "; };
        figure.onComplete = [this, &figure](int track, int loops) {
            log += std::string(figure.currentAnimation(track)) + std::to_string(loops) + " ";
        };
        return figure;
    }

    const Frame square{nullptr, {0, 0, 10, 10}, {10, 10}};
    const Atlas atlas{.frames = {{"sword", square}, {"axe", square}}};
};

TEST_F(SkeletonTest, AOneShotFiresItsEventsCompletesOnceAndHoldsItsPose) {
    Skeleton& figure = addFigure();
    figure.setAnimation(0, "attack", false);
    figure.advance(0.1);
    EXPECT_EQ(figure.shownAttachment("hand"), "sword");
    // At 0.1 s the arm has moved 20 beyond its own 10, and the scale of 2 makes that 60.
    EXPECT_NEAR(figure.contentBounds().centre().x, 60, 0.01);
    figure.advance(5);
    // A second long advance must add nothing: the one-shot is over and no longer current, but its
    // last pose, with the axe, stays.
    figure.advance(5);
    EXPECT_EQ(log, "first last! attack1 ");
    EXPECT_EQ(figure.currentAnimation(0), "");
    EXPECT_EQ(figure.shownAttachment("hand"), "axe");
}

TEST_F(SkeletonTest, LoopsAreCountedAndAReplacedAnimationNeverCompletes) {
    Skeleton& figure = addFigure();
    figure.timeScale = 2;
    figure.setAnimation(0, "stand", true);
    // Doubled to 0.2 s, which is two rounds of the 0.1 s animation within one call.
    figure.advance(0.1);
    EXPECT_EQ(log, "stand1 stand2 ");

    // The event at time 0 replaces "attack" while it is being advanced, so the last completion
    // logged is that of the new "stand".
    figure.onEvent = [&](int, const SkeletonEvent&) { figure.setAnimation(0, "stand", false); };
    figure.setAnimation(0, "attack", false);
    figure.advance(1);
    figure.advance(1);
    EXPECT_EQ(log, "stand1 stand2 stand1 ");
}

TEST_F(SkeletonTest, AHandlerMayRemoveItsSkeleton) {
    Skeleton& figure = addFigure();
    figure.onEvent = [&](int, const SkeletonEvent& event) {
        figure.remove();
        log += event.name;
    };
    figure.setAnimation(0, "attack", true);
    // With a second track and looping on, the removal at the first event must stop the later
    // events, the further rounds and the other track.
    figure.setAnimation(1, "attack", true);
    engine.onFrame.connect(figure, [&] { figure.advance(1); });
    engine.stepFor(100);
    EXPECT_EQ(log, "first");
}

TEST_F(SkeletonTest, ABadFileOrAnimationIsNamed) {
    EXPECT_THROW(addFigure().setAnimation(0, "dance", false), FileError);
    writeFile(directory.path() / "bad.json", R"({"bones": [{"name": "arm", "parent": "nobody"}]})");
    // The message must name the file first and then the missing parent.
    EXPECT_THAT([&] { engine.resources().skeleton("bad"); },
                testing::ThrowsMessage<FileError>(testing::ContainsRegex("bad.json.*nobody")));
}

} // namespace torvane
