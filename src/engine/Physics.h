#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Owner.h"

namespace torvane {

class Engine;
class Node;
class PhysicsWorld;

/// Two fixtures meet only when each one's mask holds the other's category.
struct CollisionFilter {
    uint16_t categoryBits = 1;
    uint16_t maskBits = 0xffff;
};

/// One sensor area of a body, in points from the body's position: a convex polygon of 3 to 8 corners, or a circle.
struct Fixture {
    std::vector<Vec2> polygon;
    double radius = 0;
    CollisionFilter filter;

    static Fixture box(const Box& box, CollisionFilter filter);
};

struct BodyOptions {
    double gravityScale = 0;
    bool isFixedRotation = true;
    /// The world keeps and tests its pairs with other fixtures itself, where the library would keep a contact for
    /// each and walk them all: far cheaper for a wide area that spans many bodies. Its contacts come in the same steps,
    /// and within a step in the same order among all contacts, as they would otherwise. Two orders differ, which a
    /// handler must not rely on: the ends that removing a body or replacing fixtures causes come before the next
    /// step, as they would, but not in the order of the removals; and of the two sides of a pair, the swept one hears
    /// first.
    bool isSwept = false;
};

enum class ContactPhase { Began, Ended };

/// The physical side of a node. The node's x, y and rotation follow the body, and setting them moves the body. Its
/// scale and its parents' transforms play no part. It goes with its node; a removed body is inert.
class Body final : public Owner {
public:
    /// Called after the step, once per pair of fixtures. Nothing is reported about a node that has been removed; when
    /// only the other's body was removed, Ended still comes.
    std::function<void(ContactPhase phase, Node& other)> onContact;

    /// Points per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);

    /// Degrees per second, clockwise; for a body whose rotation is not fixed.
    void setAngularVelocity(double degreesPerSecond);

    void setGravityScale(double scale);

    /// Before every step it stands where the leader stands and takes its velocity, until either is removed. Cheaper
    /// than setting its node to the leader's position each frame: the world can then foresee where it goes.
    void follow(const Body& leader);

    /// Its contacts end, and begin again in the next step where the new fixtures meet something.
    void setFixtures(std::span<const Fixture> fixtures);

    void remove();

    ~Body() override;

private:
    friend class PhysicsWorld;
    struct State;

    Body();

    std::unique_ptr<State> state_;
};

/// A world of sensor bodies that report contact and never push each other. It steps itself once a frame, before every
/// frame listener that joined after it was made. It may be destroyed at any moment, also inside a contact handler.
class PhysicsWorld final : public Owner {
public:
    static constexpr double pointsPerUnit = 30;

    /// Gravity is in world units per second squared.
    PhysicsWorld(Engine& engine, Vec2 gravity);
    ~PhysicsWorld() override;

    /// Gives the node a body (see Node::body) in place of any it had.
    Body& addBody(Node& node, std::span<const Fixture> fixtures, BodyOptions options = {});
    Body& addBody(Node& node, const Fixture& fixture, BodyOptions options = {}) {
        return addBody(node, std::span(&fixture, 1), options);
    }

    Vec2 gravity() const;

    void pause() { isPaused_ = true; }
    void start() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

private:
    friend class Body;
    struct State;

    void step();
    void dispatchContacts();

    Engine& engine_;
    std::unique_ptr<State> state_;
    bool isPaused_ = false;
};

} // namespace torvane
