#include "engine/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <unordered_map>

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

/// Two upright boxes whose gap is this close to the library's margin are left to its own test, which settles it.
constexpr float doubtfulGap = 1e-4F;

struct Side {
    Handle<Body> body;
    Handle<Node> node;
};

/// A shape is cast only to its own type: a circle is no polygon.
std::span<const b2Vec2> cornersOf(const b2Shape& shape) {
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    return {polygon.m_vertices, static_cast<size_t>(polygon.m_count)};
}

std::span<const b2Vec2> centreOf(const b2Shape& shape) {
    return {&static_cast<const b2CircleShape&>(shape).m_p, 1};
}

/// A fixture as it stands in this step.
struct Placement {
    const b2Shape* shape;
    b2Transform transform;
    b2AABB core; ///< Of its corners, or of a circle's centre; the shape reaches `skin` further.
    float skin;
    bool isUpright; ///< A box along the axes.

    explicit Placement(const b2Fixture& fixture)
        : shape(fixture.GetShape()), transform(fixture.GetBody()->GetTransform()), skin(shape->m_radius) {
        std::array<b2Vec2, b2_maxPolygonVertices> corners{};
        const std::span<const b2Vec2> local =
            shape->GetType() == b2Shape::e_polygon ? cornersOf(*shape) : centreOf(*shape);
        std::ranges::transform(local, corners.begin(), [this](b2Vec2 corner) { return b2Mul(transform, corner); });
        const auto placed = std::span(corners).first(local.size());
        core = {placed.front(), placed.front()};
        for (const b2Vec2 corner : placed) {
            core.lowerBound = b2Min(core.lowerBound, corner);
            core.upperBound = b2Max(core.upperBound, corner);
        }
        const auto isOnEdge = [this](b2Vec2 corner) {
            return (corner.x == core.lowerBound.x || corner.x == core.upperBound.x) &&
                   (corner.y == core.lowerBound.y || corner.y == core.upperBound.y);
        };
        isUpright = placed.size() == 4 && transform.q.s == 0 && std::ranges::all_of(placed, isOnEdge);
    }

    /// As the library's own test judges it, which two upright boxes seldom need.
    bool touches(const Placement& other) const {
        const float gapX =
            std::max({0.0F, other.core.lowerBound.x - core.upperBound.x, core.lowerBound.x - other.core.upperBound.x});
        const float gapY =
            std::max({0.0F, other.core.lowerBound.y - core.upperBound.y, core.lowerBound.y - other.core.upperBound.y});
        const float gap = std::max(gapX, gapY);
        const float margin = skin + other.skin;
        if (gap >= margin + doubtfulGap) {
            return false;
        }
        if (isUpright && other.isUpright && std::min(gapX, gapY) == 0 && std::abs(gap - margin) > doubtfulGap) {
            return gap < margin;
        }
        return b2TestOverlap(shape, 0, other.shape, 0, transform, other.transform);
    }
};

/// A fixture that a swept one may come to touch: the two stand in the pair search, where the library would keep a
/// contact for them.
struct Pairing {
    uint64_t serial; ///< Of the other fixture.
    uint64_t order;  ///< Of being found; the library looks at the newest contacts first.
    Side side;
    b2Fixture* fixture;
    uint16_t generation; ///< Of the other body's fixtures, which are gone once it changes.
    int32_t proxy;
    bool isTouching = false;
};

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
    bool isSwept = false;
    uint16_t generation = 0; ///< Counts the changes of its fixtures.
    PhysicsWorld::State* world = nullptr;

    /// What the world keeps of each fixture, in the fixture's user data.
    struct FixtureRecord {
        Body* owner;
        uint64_t serial;               ///< Never given twice.
        int32_t proxy;                 ///< In the pair search.
        std::vector<Pairing> pairings; ///< Of a swept fixture, by the other's serial.
        std::optional<Placement> placement;
        uint64_t placedIn = 0; ///< The sweep for which it holds.
    };

    std::vector<FixtureRecord> fixtures;
    std::vector<Side> parted; ///< What its former swept fixtures touched, to be ended in the next step.

    static FixtureRecord& recordOf(b2Fixture& fixture) {
        return *reinterpret_cast<FixtureRecord*>(fixture.GetUserData().pointer);
    }

    void part() {
        for (FixtureRecord& record : fixtures) {
            for (Pairing& pairing : record.pairings) {
                if (pairing.isTouching) {
                    parted.push_back(std::move(pairing.side));
                }
            }
        }
        fixtures.clear();
    }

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

void Body::remove() {
    if (alive()) {
        retire();
        state_->body->GetWorld()->DestroyBody(state_->body);
    }
}

/// Box2D finds the pairs of fixtures that come near each other; a swept one's pairs are kept here instead of as the
/// library's contacts, so that the library neither tests them nor walks their lists, and their contacts begin and end
/// in the library's own order and steps.
struct PhysicsWorld::State final : b2ContactListener, b2ContactFilter {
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
        world.SetContactFilter(this);
    }

    static Side sideOf(b2Fixture* fixture) {
        Body& body = *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
        return {body, body.state_->node};
    }

    void BeginContact(b2Contact* contact) override { note(ContactPhase::Began, *contact); }
    void EndContact(b2Contact* contact) override { note(ContactPhase::Ended, *contact); }

    void note(ContactPhase phase, b2Contact& contact) {
        Contact noted{phase, sideOf(contact.GetFixtureA()), sideOf(contact.GetFixtureB())};
        if (isStepping) {
            const auto order = contactOrders.find(&contact);
            stepped.emplace_back(order == contactOrders.end() ? 0 : order->second, std::move(noted));
        } else {
            contacts.push_back(std::move(noted));
        }
    }

    /// The library makes its contact right after it was allowed, at the head of its list.
    void tagMadeContact() {
        if (madeContactOrder && world.GetContactList()) {
            contactOrders[world.GetContactList()] = *madeContactOrder;
        }
        madeContactOrder.reset();
    }

    static void report(ContactPhase phase, const Side& to, const Side& about) {
        if (to.body && to.node && about.node && (about.body || phase == ContactPhase::Ended)) {
            callIfSet(to.body->onContact, phase, *about.node);
        }
    }

    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override;
    int32_t proxyOf(const b2Fixture& fixture) const;
    void step(float seconds);
    void findPairs();
    void sweep(Body& body, b2Fixture& fixture);
    const Placement& placementOf(b2Fixture& fixture) const;
    void endContactsOfGone();

    b2World world;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<Contact> contacts;
    uint64_t fixturesMade = 0;
    uint64_t pairingsMade = 0;
    uint64_t sweeps = 0;
    std::vector<std::pair<uint64_t, Contact>> changes; ///< Of the swept fixtures, in the coming step.
    std::vector<std::pair<uint64_t, Contact>> stepped; ///< The library's own, in its step.
    std::unordered_map<const b2Contact*, uint64_t> contactOrders;
    std::optional<uint64_t> madeContactOrder;
    bool isStepping = false;
};

bool PhysicsWorld::State::ShouldCollide(b2Fixture* one, b2Fixture* other) {
    tagMadeContact();
    if (!b2ContactFilter::ShouldCollide(one, other)) {
        return false;
    }
    Body::State::FixtureRecord* swept = &Body::State::recordOf(*one);
    Body::State::FixtureRecord* found = &Body::State::recordOf(*other);
    if (!swept->owner->state_->isSwept) {
        std::swap(swept, found);
        std::swap(one, other);
    }
    if (!swept->owner->state_->isSwept) {
        madeContactOrder = pairingsMade++;
        return true;
    }
    // The library finds a pair again whenever either moves far, as long as it has no contact for it.
    auto pairing = std::ranges::lower_bound(swept->pairings, found->serial, {}, &Pairing::serial);
    if (pairing == swept->pairings.end() || pairing->serial != found->serial) {
        const Body::State& owner = *found->owner->state_;
        swept->pairings.insert(pairing, {.serial = found->serial,
                                         .order = pairingsMade++,
                                         .side = {*found->owner, owner.node},
                                         .fixture = other,
                                         .generation = owner.generation,
                                         .proxy = found->proxy});
    }
    return false;
}

int32_t PhysicsWorld::State::proxyOf(const b2Fixture& fixture) const {
    struct Finder {
        const b2BroadPhase& pairSearch;
        const b2Fixture* fixture;
        int32_t proxy = b2BroadPhase::e_nullProxy;

        bool QueryCallback(int32_t candidate) {
            if (static_cast<const b2FixtureProxy*>(pairSearch.GetUserData(candidate))->fixture != fixture) {
                return true;
            }
            proxy = candidate;
            return false;
        }
    } finder{world.GetContactManager().m_broadPhase, &fixture};
    finder.pairSearch.Query(&finder, fixture.GetAABB(0));
    return finder.proxy;
}

void PhysicsWorld::State::findPairs() {
    // The library does this at the start of its step when a fixture was added or moved by hand, and otherwise at the
    // end of the step before, after which nothing moved. Done here first, so that the sweep sees every pair found, it
    // leaves the library nothing to find there.
    const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
    tagMadeContact();
    ++sweeps;
    changes.clear();
    for (const auto& body : bodies) {
        if (!body->alive() || !body->state_->isSwept) {
            continue;
        }
        for (b2Fixture* fixture = body->state_->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            sweep(*body, *fixture);
        }
    }
    std::ranges::sort(changes, std::greater{}, &std::pair<uint64_t, Contact>::first);
}

void PhysicsWorld::State::step(float seconds) {
    findPairs();
    isStepping = true;
    world.Step(seconds, /*velocityIterations=*/1, /*positionIterations=*/1);
    isStepping = false;
    tagMadeContact();
    // As the library goes through its contacts: the newest first.
    auto swept = changes.begin();
    for (auto& [order, contact] : stepped) {
        for (; swept != changes.end() && swept->first > order; ++swept) {
            contacts.push_back(std::move(swept->second));
        }
        contacts.push_back(std::move(contact));
    }
    for (; swept != changes.end(); ++swept) {
        contacts.push_back(std::move(swept->second));
    }
    stepped.clear();
}

const Placement& PhysicsWorld::State::placementOf(b2Fixture& fixture) const {
    Body::State::FixtureRecord& record = Body::State::recordOf(fixture);
    if (record.placedIn != sweeps) {
        record.placement.emplace(fixture);
        record.placedIn = sweeps;
    }
    return *record.placement;
}

void PhysicsWorld::State::sweep(Body& body, b2Fixture& fixture) {
    const b2BroadPhase& pairSearch = world.GetContactManager().m_broadPhase;
    Body::State::FixtureRecord& record = Body::State::recordOf(fixture);
    const Side own{body, body.state_->node};
    const Placement& self = placementOf(fixture);
    const bool isAwake = body.state_->body->IsAwake();
    auto kept = record.pairings.begin();
    for (Pairing& pair : record.pairings) {
        const Body* other = pair.side.body.get();
        const bool isThere = other && other->state_->generation == pair.generation;
        const bool isLooked = isThere && (isAwake || other->state_->body->IsAwake());
        const bool isNear = isThere && (!isLooked || pairSearch.TestOverlap(record.proxy, pair.proxy));
        const bool isTouching =
            isLooked ? isNear && self.touches(placementOf(*pair.fixture)) : isThere && pair.isTouching;
        if (isTouching != pair.isTouching && !isThere) {
            // The library ended it as the other fixture went.
            contacts.push_back({ContactPhase::Ended, own, pair.side});
        } else if (isTouching != pair.isTouching) {
            changes.push_back({pair.order, {isTouching ? ContactPhase::Began : ContactPhase::Ended, own, pair.side}});
        }
        pair.isTouching = isTouching;
        if (isNear && &*kept != &pair) {
            *kept = std::move(pair);
        }
        kept += isNear ? 1 : 0;
    }
    record.pairings.erase(kept, record.pairings.end());
}

void PhysicsWorld::State::endContactsOfGone() {
    for (const auto& body : bodies) {
        Body::State& state = *body->state_;
        if (!body->alive()) {
            state.part();
        }
        for (Side& side : std::exchange(state.parted, {})) {
            contacts.push_back({ContactPhase::Ended, {*body, state.node}, std::move(side)});
        }
    }
}

void Body::setFixtures(std::span<const Fixture> fixtures) {
    if (!alive()) {
        return;
    }
    b2Body& body = *state_->body;
    while (b2Fixture* old = body.GetFixtureList()) {
        body.DestroyFixture(old);
    }
    state_->part();
    ++state_->generation;
    state_->fixtures.reserve(fixtures.size());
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
        State::FixtureRecord& record = state_->fixtures.emplace_back(
            State::FixtureRecord{.owner = this, .serial = state_->world->fixturesMade++, .proxy = 0, .pairings = {}});
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&record);
        record.proxy = state_->world->proxyOf(*body.CreateFixture(&definition));
    }
    // Without mass a body ignores gravity.
    const b2MassData mass{.mass = 1, .center = {0, 0}, .I = 1};
    body.SetMassData(&mass);
    body.SetAwake(true);
}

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
                    .rotation = node.rotation,
                    .isSwept = options.isSwept,
                    .world = state_.get()};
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
    state_->endContactsOfGone();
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
        state_->step(1.0f / static_cast<float>(Engine::framesPerSecond * substeps));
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
