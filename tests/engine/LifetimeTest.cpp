/*
 * Checks that nodes, listeners and scenes can go away while their own callbacks run. Handlers
 * remove their node, disconnect a neighbour or change the scene, and the shared log shows which
 * callbacks still ran and in what order. Scene changes take engine steps to finish, so the tests
 * step between a request and the log they expect.
 */
#include "engine/SceneManager.h"
#include "engine/Workshop.h"

namespace torvane {

class LifetimeTest : public Workshop {
protected:
    struct Diary final : Scene {
        Diary(std::string& log, std::function<void()> onCreate) : log(log), onCreate(std::move(onCreate)) {}

        // Writes before it calls `onCreate`, so that events caused by a nested scene change come
        // after this one in the log.
        void create() override {
            write("create");
            callIfSet(onCreate);
        }
        void show(ScenePhase phase) override { write(phase == ScenePhase::Will ? "showing" : "shown"); }
        void hide(ScenePhase phase, Scene* parent) override {
            if (phase == ScenePhase::Did) {
                write(parent ? "hidden-over-" + parent->sceneName() : "hidden");
            }
        }
        void destroy() override { write("destroy"); }
        void write(const std::string& event) { log += sceneName() + "." + event + " "; }

        std::string& log;
        std::function<void()> onCreate;
    };

    std::unique_ptr<Scene> diary(std::function<void()> onCreate = {}) { return std::make_unique<Diary>(log, onCreate); }

    SceneManager& scenes = engine.scenes();
};

TEST_F(LifetimeTest, ANodeRemovedInItsOwnTouchOrTimerIsInertAndThenFreed) {
    for (const bool byTouch : {true, false}) {
        log.clear();
        Group& group = stage.add();
        Rect& square = addSquare(group, {100, 100});
        const Handle<Node> handle = square;
        // The word is too long for a usual small-string buffer, so it lives on the heap. It is
        // read after the handler was cleared and the node removed, which works only if the running
        // closure outlives both.
        const auto leave = [&, word = std::string(40, 'x')](auto&&...) {
            square.onTouch = nullptr;
            group.remove();
            square.remove();
            EXPECT_FALSE(group.add().alive());
            log += word.substr(0, 1);
            return false;
        };
        // The handler returns false, so the touch would go on to the group; a single "x" shows
        // that the removed group is not called.
        square.onTouch = group.onTouch = leave;
        engine.timers().every(square, 10, leave);
        engine.timers().tween(square, {.time = 100, .x = 0, .onComplete = note("tween")});
        engine.onFrame.connect(square, note("frame"));
        const auto reply = square.whileAlive(note("reply"));

        // Either route runs `leave` once. The timer is due at 10 ms, within the first step, and
        // the timer, tween, frame listener and reply must then stay silent.
        byTouch ? click({100, 100}) : engine.step();
        EXPECT_FALSE(handle);
        engine.stepFor(200);
        reply();
        EXPECT_EQ(log, "x");
        EXPECT_THROW(handle->remove(), std::logic_error);
    }
}

TEST_F(LifetimeTest, ListenersMayJoinAndLeaveDuringADispatch) {
    Signal<> signal;
    Connection second;
    signal.connect(stage, [&] {
        second.disconnect();
        // Twenty additions are likely to make the listeners' storage grow while it is being
        // walked. The new ones must wait for a later emit.
        for (int count = 0; count < 20; ++count) {
            signal.connect(stage, note("new"));
        }
    });
    second = signal.connect(stage, note("second"));
    signal.connect(stage, note("third"));
    signal.emit();
    EXPECT_EQ(log, "third ");
}

TEST_F(LifetimeTest, ScenesAndOverlaysHearTheirPhasesInOrder) {
    scenes.gotoScene("a", diary());
    EXPECT_EQ(std::exchange(log, ""), "a.create a.showing ");
    engine.step();
    addSquare(scenes.scene()->view(), {100, 100}).onTap = [&](const Tap&) { return note("tap")(), true; };
    scenes.showOverlay("o", diary(), 100);
    // Replaces `o` before its 100 ms are over, so `o` is hidden and destroyed without ever being
    // shown.
    scenes.showOverlay("p", diary(), 100);
    engine.stepFor(100);
    click({100, 100});
    EXPECT_EQ(std::exchange(log, ""), "a.shown o.create o.showing o.hidden o.destroy p.create p.showing p.shown ");

    scenes.hideOverlay(200);
    // The overlay still keeps touches from the scene while it is leaving; the tap gets through
    // after the 200 ms.
    click({100, 100});
    engine.stepFor(200);
    click({100, 100});
    EXPECT_EQ(log, "p.hidden-over-a p.destroy tap ");
}

TEST_F(LifetimeTest, ASceneMayLeaveInsideItsOwnCreate) {
    // The change waits until `create` has returned. Scene `a` is then hidden and destroyed without
    // a "showing".
    scenes.gotoScene("a", diary([&] { scenes.gotoScene("b", diary()); }));
    engine.stepFor(100);
    EXPECT_EQ(log, "a.create a.hidden a.destroy b.create b.showing b.shown ");
    EXPECT_FALSE(scenes.isChanging());
}

} // namespace torvane
