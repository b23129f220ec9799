/*
 * Runs bodies in a physics world and checks their motion and the order of their contact reports.
 * Bodies hang on stage nodes, the engine's steps move them, and `onContact` handlers write to a
 * log. The later tests run one script twice, first with the library's own sensor and then with the
 * swept one, and demand equal logs.
 */
#include <fmt/format.h>

#include "engine/Physics.h"
#include "engine/Workshop.h"

namespace torvane {

class PhysicsTest : public Workshop {
protected:
    // Two bodies meet only if the first number of each filter shares a bit with the second of the
    // other: {8, 4} meets {4, 8} but not {1, 8}.
    Node& addBody(Vec2 position, CollisionFilter filter = {}, BodyOptions options = {}) {
        Node& node = addSquare(stage, position);
        world->addBody(node, Fixture::box({-50, -50, 50, 50}, filter), options);
        return node;
    }

    // Optional so that a test can destroy or replace the world, even inside a contact handler. As
    // a member of the derived class it is destroyed before the engine it was given.
    std::optional<PhysicsWorld> world{std::in_place, engine, Vec2(0, 10)};
};

TEST_F(PhysicsTest, ShotsKeepTheirSpeedFallAndStopInAPause) {
    Node& shot = addBody({0, 0}, {}, {.gravityScale = 2});
    Node& runner = addBody({0, 578});
    shot.body->setVelocity({2200, 0});
    runner.body->setVelocity({350, 0});
    engine.stepFor(1000);
    world->pause();
    engine.stepFor(1000);
    EXPECT_NEAR(shot.x, 2200, 0.1);
    // A gravity of 10 pulls at 300 units per second squared, so a scale of 2 gives 600, and half
    // of that over one second is 300. The runner, left at the default scale, does not fall.
    EXPECT_NEAR(shot.y, 300, 6);
    EXPECT_EQ(runner.y, 578);
}

TEST_F(PhysicsTest, ASensorMovedByPositionReportsWhatItsFilterLetsThrough) {
    Node& sensor = addBody({0, 0}, {8, 4});
    sensor.body->onContact = [&](ContactPhase phase, Node& other) {
        log += other.name + (phase == ContactPhase::Began ? "+ " : "- ");
    };
    Node& enemy = addBody({500, 0}, {4, 8});
    enemy.name = "enemy";
    addBody({500, 0}, {1, 8}).name = "friend";
    // Leaves the bodies still for long enough to fall asleep, so that the move by `x` has to wake
    // the sensor.
    engine.stepFor(5000);
    sensor.x = 450;
    engine.step();
    EXPECT_EQ(log, "enemy+ ");
    // Removing just the body still reports the parting, with the node alive to be named.
    enemy.body.remove();
    engine.step();
    EXPECT_EQ(log, "enemy+ enemy- ");
}

TEST_F(PhysicsTest, AFollowerKeepsUpWithItsLeaderAndSleepersWakeForWhatChangesThem) {
    Node& runner = addBody({0, 0}, {1, 2});
    Node& sensor = addBody({0, 0}, {8, 4});
    sensor.body->follow(*runner.body);
    sensor.body->onContact = [&](ContactPhase phase, Node& other) {
        log += other.name + (phase == ContactPhase::Began ? "+ " : "- ");
    };
    addBody({400, 0}, {4, 8}).name = "post";
    Node& sleeper = addBody({-400, 0}, {2, 1});
    engine.stepFor(3000);
    runner.body->setVelocity({200, 0});
    engine.stepFor(2000);
    EXPECT_EQ(log, "post+ ");
    EXPECT_EQ(sensor.position(), runner.position());

    // A jump by position must carry the follower along within the same step, and part it from the
    // post.
    runner.x = -400;
    engine.step();
    EXPECT_EQ(log, "post+ post- ");
    EXPECT_EQ(sensor.x, runner.x);

    // Both still: the sleeping pair meets when either gets a shape that reaches the other, or starts to fall.
    runner.body->setVelocity({});
    sleeper.body->onContact = [&](ContactPhase phase, Node&) {
        log += phase == ContactPhase::Began ? "met " : "parted ";
    };
    // The runner now ends at -550 and the sleeper begins at -450, so they lie apart until the
    // wider box reaches to -300.
    runner.x = -600;
    engine.stepFor(3000);
    log.clear();
    runner.body->setFixtures(std::array{Fixture::box({-300, -50, 300, 50}, {1, 2})});
    engine.step();
    sleeper.body->setGravityScale(1);
    // One second of falling covers 150, more than the 100 at which the two boxes part.
    engine.stepFor(1000);
    EXPECT_EQ(log, "met parted ");
}

TEST_F(PhysicsTest, AFastShotMeetsEvenAThinBody) {
    Node& shot = addBody({0, 0}, {8, 4});
    Node& wall = stage.addAt<Rect>({1000, 0}, Vec2(2, 100));
    world->addBody(wall, Fixture::box({-1, -50, 1, 50}, {4, 8}));
    shot.body->onContact = [&](ContactPhase phase, Node&) { log += phase == ContactPhase::Began ? "hit " : "past "; };
    shot.body->setVelocity({6000, 0});
    // The shot travels 3000 in this time, past a wall only 2 wide at 1000, and must report both
    // the meeting and the parting.
    engine.stepFor(500);
    EXPECT_EQ(log, "hit past ");
}

TEST_F(PhysicsTest, AContactHandlerMayRemoveItsNodeTheOtherOrTheWorld) {
    Node& shot = addBody({0, 0}, {8, 4});
    // Two targets wait at the same spot, but the shot is gone after the first, so one "hit" is
    // expected. Reading `shot.name` after the removal needs the node to outlast its handler.
    shot.body->onContact = [&](ContactPhase, Node& other) {
        other.remove();
        shot.remove();
        log += "hit" + shot.name;
    };
    addBody({0, 0}, {4, 8});
    addBody({0, 0}, {4, 8});
    engine.stepFor(100);
    EXPECT_EQ(log, "hit");

    Node& bomb = addBody({0, 0});
    // Both bodies carry the handler, yet the world is gone after the first call, so the second
    // must not come.
    addBody({0, 0}).body->onContact = bomb.body->onContact = [&](ContactPhase, Node&) {
        world.reset();
        log += " boom";
    };
    engine.stepFor(100);
    EXPECT_EQ(log, "hit boom");
    EXPECT_FALSE(bomb.body);
}

/// A swept sensor must report what the library's own sensor would, in the same frames and, within a step, the same
/// order, whatever happens to either side: the battle's choice of targets, and so every battle, follows from that
/// order.
class SweptSensorTest : public PhysicsTest {
protected:
    Node& addPost(Group& field, const std::string& name, double x, CollisionFilter filter = {4, 8}) {
        Node& post = addSquare(field, {x, 0});
        post.name = name;
        world->addBody(post, Fixture::box({-50, -50, 50, 50}, filter));
        return post;
    }

    // Plays one fixed script and returns the contacts in order, with the frame in which the main
    // sensor reported them. `isSwept` changes that sensor alone, so two logs can differ only
    // through it. A fresh world and field keep the runs apart.
    std::string watch(bool isSwept) {
        Group& field = stage.add();
        world.emplace(engine, Vec2(0, 10));
        std::string seen;
        int frame = 0;
        engine.onFrame.connect(field, [&frame] { ++frame; });
        Node& runner = addPost(field, "runner", 0, {1, 2});
        Node& p = addPost(field, "p", 60);
        addPost(field, "q", -80);
        addPost(field, "r", 120);
        Node& a = addPost(field, "a", 400);
        Node& b = addPost(field, "b", 430);
        addPost(field, "friend", 410, {1, 8});
        addPost(field, "c", 460);
        Node& sensor = addSquare(field, {});
        world->addBody(sensor, Fixture::box({-150, -50, 150, 50}, {8, 4}), {.isSwept = isSwept});
        sensor.body->follow(*runner.body);
        sensor.body->onContact = [&](ContactPhase phase, Node& other) {
            seen += fmt::format("{}{}@{} ", other.name, phase == ContactPhase::Began ? "+" : "-", frame);
            if (other.name == "a" && phase == ContactPhase::Began) {
                // `b` would be reached at runner position 230, after `a` at 200, so it goes before
                // it is met and never shows in the log.
                b.remove();
            }
            if (other.name == "c" && phase == ContactPhase::Began) {
                // Removes a node while it is being touched. Unlike the removal of a body alone,
                // this reports no parting: the log has no "a-".
                a.remove();
            }
            if (other.name == "bomb") {
                world.reset();
            }
        };
        // A narrower sensor of the library's own, whose contacts come among the swept one's.
        Node& twin = addSquare(field, {});
        world->addBody(twin, Fixture::box({-100, -50, 100, 50}, {8, 4}));
        twin.body->follow(*runner.body);
        twin.body->onContact = [&](ContactPhase phase, Node& other) {
            seen += fmt::format("~{}{} ", other.name, phase == ContactPhase::Began ? "+" : "-");
        };
        engine.step();
        // 300 a second is 10 a frame, so the runner stops at 900 after 90 frames.
        runner.body->setVelocity({300, 0});
        engine.stepFor(3000);
        runner.body->setVelocity({});
        engine.stepFor(3000);
        Node& late = addPost(field, "late", runner.x + 100);
        engine.step();
        // The first number 1 shares no bit with the sensors' 4, so the change of filter alone must
        // end the contact, and the next change must restore it.
        late.body->setFixtures(std::array{Fixture::box({-50, -50, 50, 50}, {1, 8})});
        engine.step();
        late.body->setFixtures(std::array{Fixture::box({-50, -50, 50, 50}, {4, 8})});
        engine.step();
        // From -100 the main sensor spans -250 to 50 and meets `q` and `p`, which begins at 10.
        // The twin ends at 0 and meets just `q`.
        runner.x -= 1000;
        engine.step();
        p.body.remove();
        engine.step();
        // The main sensor's handler destroys the world at this contact, so the twin never reports
        // the bomb.
        addPost(field, "bomb", runner.x);
        engine.stepFor(100);
        // Must come before the return, since the handlers on these nodes hold references to locals
        // of this call.
        field.remove();
        return seen;
    }
};

TEST_F(SweptSensorTest, ReportsWhatTheLibrarysSensorWouldInTheSameFramesAndOrder) {
    const std::string seen = watch(false);
    EXPECT_EQ(seen, watch(true));
    // The fixed text also catches a change that alters both kinds of sensor alike.
    EXPECT_EQ(seen, "~q+ ~p+ ~r+ q+@0 p+@0 r+@0 ~q- q-@14 a+@21 ~p- ~a+ c+@27 p-@28 ~r- ~c+ r-@34 ~c- c-@68 ~late+ "
                    "late+@181 ~late- late-@182 late+@183 ~late+ ~q+ q+@184 p+@184 late-@184 ~late- p-@185 bomb+@186 ");
}

/// A circle reaches past a box's corner only along the diagonal, where the sweep must judge as the library does.
TEST_F(SweptSensorTest, MeetsCirclesAsTheLibrarysSensorDoes) {
    const auto watchCircles = [this](bool isSwept) {
        Group& field = stage.add();
        world.emplace(engine, Vec2(0, 10));
        std::string seen;
        const auto add = [&](const std::string& name, Vec2 position, const Fixture& fixture, BodyOptions options = {}) {
            Node& node = addSquare(field, position);
            node.name = name;
            world->addBody(node, fixture, options);
            return &node;
        };
        // Just clear of the square's corner along the diagonal, and just into it.
        add("clear", {160.5, 60.5}, {{}, 14, {4, 8}});
        add("corner", {159.5, 59.5}, {{}, 14, {4, 8}});
        add("box", {400, 0}, Fixture::box({-20, -20, 20, 20}, {4, 8}));
        const std::array sensors{add("square", {}, Fixture::box({-150, -50, 150, 50}, {8, 4}), {.isSwept = isSwept}),
                                 add("ring", {}, {{}, 60, {8, 4}}, {.isSwept = isSwept})};
        for (Node* sensor : sensors) {
            sensor->body->onContact = [&seen, sensor](ContactPhase phase, Node& other) {
                seen += fmt::format("{}:{}{} ", sensor->name, other.name, phase == ContactPhase::Began ? "+" : "-");
            };
        }
        engine.stepFor(100);
        seen += "| ";
        for (Node* sensor : sensors) {
            sensor->body->setVelocity({120, 0});
        }
        // The sensors travel 360. The square meets the box at 230 and the ring, reaching 60, at
        // 320; the circles lie less than 74 off the ring's path, so it meets and leaves both on
        // the way.
        engine.stepFor(3000);
        field.remove();
        return seen;
    };
    const std::string seen = watchCircles(false);
    EXPECT_EQ(seen, watchCircles(true));
    EXPECT_EQ(seen,
              "square:corner+ | square:clear+ ring:corner+ ring:clear+ ring:clear- ring:corner- square:box+ ring:box+ "
              "square:clear- square:corner- ");
}

} // namespace torvane
