#include "engine/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace torvane {

namespace {

/// How far a body may move in one step of the world, in units. Box2D itself allows 2; finer steps keep a fast shot from
/// passing through a thin body between two looks. Every step costs about as much, however little moves.
constexpr float unitsPerSubstep = 1;

b2Vec2 toUnits(Vec2 points) {
    return {static_cast<float>(points.x / PhysicsWorld::pointsPerUnit),
            static_cast<float>(points.y / PhysicsWorld::pointsPerUnit)};
}

Vec2 toPoints(b2Vec2 units) {
    return Vec2(units.x, units.y) * PhysicsWorld::pointsPerUnit;
}

float toAngle(double degrees) {
    return static_cast<float>(toRadians(degrees));
}

} // namespace

Fixture Fixture::box(const Box& box, CollisionFilter filter) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}, 0, filter};
}

struct Body::State {
    b2Body* body = nullptr;
    Handle<Node> node;
    Vec2 velocity; ///< As it was set, so that reading it back does not show Box2D's single precision.
    b2Vec2 velocityInUnits{0, 0};
    Vec2 position; ///< Where the node was when it and the body last agreed.
    double rotation = 0;
    b2Vec2 positionInUnits{0, 0};
    Handle<const Body> leader;

    void followNode() {
        if (node->position() != position || node->rotation != rotation) {
            body->SetTransform(toUnits(node->position()), toAngle(node->rotation));
            body->SetAwake(true);
        }
        positionInUnits = body->GetPosition();
    }

    /// After followNode of every body.
    void followLeader() {
        if (!leader || !leader->state_->node) {
            return;
        }
        const State& lead = *leader->state_;
        if (body->GetPosition() != lead.body->GetPosition()) {
            body->SetTransform(lead.body->GetPosition(), body->GetAngle());
            body->SetAwake(true);
        }
        body->SetLinearVelocity(lead.body->GetLinearVelocity());
        positionInUnits = body->GetPosition();
        node->setPosition(lead.node->position());
    }

    void leadNode() {
        // An axis along which the body stood still keeps its exact value: a unit never drifts off its ground line.
        const b2Vec2 now = body->GetPosition();
        node->x = now.x == positionInUnits.x ? node->x : toPoints(now).x;
        node->y = now.y == positionInUnits.y ? node->y : toPoints(now).y;
        if (body->GetAngularVelocity() != 0) {
            node->rotation = toDegrees(body->GetAngle());
        }
        position = node->position();
        rotation = node->rotation;
    }
};

Body::Body() : state_(std::make_unique<State>()) {}

Body::~Body() = default;

Vec2 Body::velocity() const {
    if (!alive()) {
        return {};
    }
    const b2Vec2 velocity = state_->body->GetLinearVelocity();
    return velocity == state_->velocityInUnits ? state_->velocity : toPoints(velocity);
}

void Body::setVelocity(Vec2 velocity) {
    if (alive()) {
        state_->velocity = velocity;
        state_->velocityInUnits = toUnits(velocity);
        state_->body->SetLinearVelocity(state_->velocityInUnits);
    }
}

void Body::setAngularVelocity(double degreesPerSecond) {
    if (alive() && !state_->body->IsFixedRotation()) {
        state_->body->SetAngularVelocity(toAngle(degreesPerSecond));
    }
}

void Body::setGravityScale(double scale) {
    if (alive()) {
        state_->body->SetGravityScale(static_cast<float>(scale));
        state_->body->SetAwake(true);
    }
}

void Body::follow(const Body& leader) {
    state_->leader = leader;
}

void Body::setFixtures(std::span<const Fixture> fixtures) {
    if (!alive()) {
        return;
    }
    b2Body& body = *state_->body;
    while (b2Fixture* old = body.GetFixtureList()) {
        body.DestroyFixture(old);
    }
    for (const Fixture& fixture : fixtures) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef definition;
        if (fixture.polygon.empty()) {
            circle.m_radius = toUnits({fixture.radius, 0}).x;
            definition.shape = &circle;
        } else {
            std::vector<b2Vec2> corners(fixture.polygon.size());
            std::ranges::transform(fixture.polygon, corners.begin(), toUnits);
            polygon.Set(corners.data(), static_cast<int>(corners.size()));
            definition.shape = &polygon;
        }
        definition.isSensor = true;
        definition.filter.categoryBits = fixture.filter.categoryBits;
        definition.filter.maskBits = fixture.filter.maskBits;
        body.CreateFixture(&definition);
    }
    // Without mass a body ignores gravity.
    const b2MassData mass{.mass = 1, .center = {0, 0}, .I = 1};
    body.SetMassData(&mass);
    body.SetAwake(true);
}

void Body::remove() {
    if (alive()) {
        retire();
        state_->body->GetWorld()->DestroyBody(state_->body);
    }
}

struct PhysicsWorld::State final : b2ContactListener {
    struct Side {
        Handle<Body> body;
        Handle<Node> node;
    };

    struct Contact {
        ContactPhase phase;
        Side one;
        Side other;
    };

    explicit State(Vec2 gravity) : world(toUnits(gravity * pointsPerUnit)) {
        // A body that has stood still for a while sleeps, and its contacts with other sleepers are not looked at
        // again. Box2D wakes a body when it is given a velocity; anything else that can change what it touches wakes
        // it here.
        world.SetContinuousPhysics(false);
        world.SetContactListener(this);
    }

    static Side sideOf(b2Fixture* fixture) {
        Body& body = *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
        return {body, body.state_->node};
    }

    void BeginContact(b2Contact* contact) override {
        contacts.push_back({ContactPhase::Began, sideOf(contact->GetFixtureA()), sideOf(contact->GetFixtureB())});
    }

    void EndContact(b2Contact* contact) override {
        contacts.push_back({ContactPhase::Ended, sideOf(contact->GetFixtureA()), sideOf(contact->GetFixtureB())});
    }

    static void report(ContactPhase phase, const Side& to, const Side& about) {
        if (to.body && to.node && about.node && (about.body || phase == ContactPhase::Ended)) {
            callIfSet(to.body->onContact, phase, *about.node);
        }
    }

    b2World world;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<Contact> contacts;
};

PhysicsWorld::PhysicsWorld(Engine& engine, Vec2 gravity) : engine_(engine), state_(std::make_unique<State>(gravity)) {
    engine.onFrame.connect(*this, [this] { step(); });
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : state_->bodies) {
        body->retire();
        engine_.freeLater(std::move(body));
    }
}

Body& PhysicsWorld::addBody(Node& node, std::span<const Fixture> fixtures, BodyOptions options) {
    node.body.remove();
    Body& body = *state_->bodies.emplace_back(new Body);
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toUnits(node.position());
    definition.angle = toAngle(node.rotation);
    definition.fixedRotation = options.isFixedRotation;
    definition.gravityScale = static_cast<float>(options.gravityScale);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    *body.state_ = {.body = state_->world.CreateBody(&definition),
                    .node = node,
                    .position = node.position(),
                    .rotation = node.rotation};
    body.setFixtures(fixtures);
    node.body = body;
    if (!node.alive()) {
        body.remove();
    }
    return body;
}

Vec2 PhysicsWorld::gravity() const {
    return {state_->world.GetGravity().x, state_->world.GetGravity().y};
}

void PhysicsWorld::step() {
    std::erase_if(state_->bodies, [](const auto& body) { return !body->alive(); });
    if (isPaused_) {
        return;
    }
    float fastest = 0;
    for (const auto& body : state_->bodies) {
        body->state_->followNode();
        fastest = std::max(fastest, body->state_->body->GetLinearVelocity().LengthSquared());
    }
    for (const auto& body : state_->bodies) {
        body->state_->followLeader();
    }
    const float frameDistance = std::sqrt(fastest) / Engine::framesPerSecond;
    const int substeps = std::max(1, static_cast<int>(std::ceil(frameDistance / unitsPerSubstep)));
    for (int substep = 0; substep < substeps; ++substep) {
        state_->world.Step(1.0f / static_cast<float>(Engine::framesPerSecond * substeps), /*velocityIterations=*/1,
                           /*positionIterations=*/1);
    }
    for (const auto& body : state_->bodies) {
        body->state_->leadNode();
    }
    dispatchContacts();
}

void PhysicsWorld::dispatchContacts() {
    // A handler may destroy this world, which leaves every body dead and the rest of the list harmless.
    for (const State::Contact& contact : std::exchange(state_->contacts, {})) {
        State::report(contact.phase, contact.one, contact.other);
        State::report(contact.phase, contact.other, contact.one);
    }
}

} // namespace torvane
