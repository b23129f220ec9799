/*
 * Tests that the battle's focus point can be touched by enemy attacks and auras but is not fought
 * as a unit. FocusField puts the point's node on the stage and registers it with the battle, and
 * each test then moves it into the way of something. Single probe bodies are laid over it first,
 * then an enemy walks through it, and last shots are fired from on top of it.
 */
#include "battle/Fight.h"
#include "battle/units/AttackMethods.h"

namespace torvane::battle {
namespace {

/// A battle with the camera's focus point, which the scene would keep in its camera.
struct FocusField : Field {
    Node& point = engine.stage().add();

    FocusField() { battle.addFocusBody(point); }
};

struct FocusPoint : testing::Test, FocusField {};

TEST_F(FocusPoint, ItIsACircleOf25ThatMeetsWhatReachesThePlayersBodies) {
    point.setPosition({1000, 578});
    struct Probe {
        const char* what;
        CollisionFilter filter;
        double offset;
        bool meets;
    };
    // The probe box is small, so offsets of 24 and 28 fall on either side of the radius of 25.
    const Probe probes[] = {
        {"an enemy attack just inside", filter::reaching(Side::Player), 24, true},
        {"an enemy attack just outside", filter::reaching(Side::Player), 28, false},
        {"an aura", filter::aura, 0, true},
        {"a player's attack", filter::reaching(Side::Enemy), 0, false},
        {"a player's body", filter::bodyOf(Side::Player), 0, false},
        {"an enemy's body", filter::bodyOf(Side::Enemy), 0, false},
        {"a sneaker", filter::sneaker, 0, false},
    };
    for (const Probe& probe : probes) {
        Node& node = battle.layer(Layer::Unseen).addAt(point.position() + Vec2(probe.offset, 0));
        bool hasMet = false;
        battle.world().addBody(node, Fixture::box(Box::around({}, {2, 2}), probe.filter)).onContact =
            [&](ContactPhase phase, Node& other) { hasMet |= phase == ContactPhase::Began && &other == &point; };
        // Contacts are reported while the world runs, so hasMet means nothing until some frames
        // have passed.
        run(2 * Engine::frameMs);
        EXPECT_EQ(hasMet, probe.meets) << probe.what;
        node.remove();
    }
}

TEST_F(FocusPoint, AnAttackerWalksThroughItAndFightsOnAsIfItWereNotThere) {
    Dummy& target = dummy(Side::Player, 500);
    const Handle goblin = plain(enemy("monster1", 900));
    point.setPosition({700, goblin->y});
    int attacks = 0;
    // The predicate also samples the field at each check and keeps the highest number of attack
    // objects present at once.
    const std::optional<double> firstHit = runUntil([&] {
        attacks = std::max(attacks, attackObjects(battle));
        return !target.damage.empty();
    });
    ASSERT_TRUE(firstHit);
    // The goblin starts at 900 and the point is at 700, so an x below 600 proves that it got past.
    EXPECT_LT(goblin->x, point.x - 100);
    EXPECT_EQ(attacks, 1);
    EXPECT_THAT(target.damage, ElementsAre(6));
    EXPECT_THAT(goblin->attacksensor->inRangeTargets, ElementsAre(Handle<Role>(target)));
}

TEST_F(FocusPoint, AnEnemysExplodingShotOrShellThatMeetsItExplodesThereButThePlayersFliesOn) {
    struct Shooter {
        const char* name;
        Side side;
        double reach;
        bool explodesAtFocus;
    };
    const Shooter shooters[] = {
        {"monster25", Side::Enemy, 180, true},
        {"monster33", Side::Enemy, 300, true},
        {"soldier6", Side::Player, 300, false},
    };
    for (const Shooter& kind : shooters) {
        FocusField field;
        const bool isEnemy = kind.side == Side::Enemy;
        Unit& shooter = plain(isEnemy ? field.enemy(kind.name, 1000) : field.soldier(kind.name, 1000));
        Dummy& target = field.dummy(isEnemy ? Side::Player : Side::Enemy, 1000 + shooter.forward() * kind.reach);
        field.run(100);
        // The shot starts on top of the point, well short of the target.
        field.point.setPosition(attackMethods::muzzleOf(shooter));
        std::optional<Vec2> stop;
        field.runUntil(
            [&] {
                const AttackObject* shot = firstAttackObject(field.battle);
                // A shot at rest has stopped flying; only the first such place is kept.
                if (shot && !stop && shot->body->velocity() == Vec2()) {
                    stop = shot->position();
                }
                return !target.damage.empty();
            },
            6000);
        // For the enemy shooters the target must stay unhurt, so their runs last the whole 6000
        // ms.
        EXPECT_EQ(target.damage.empty(), kind.explodesAtFocus) << kind.name;
        EXPECT_EQ(stop && (*stop - field.point.position()).length() < 40, kind.explodesAtFocus) << kind.name;
    }
}

} // namespace
} // namespace torvane::battle
