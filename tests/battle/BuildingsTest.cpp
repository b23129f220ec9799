/*
 * Plays short scenes around towers, castles, barriers and the ship, and checks damage, timing,
 * messages and the outcome of the battle. A test places a building and its opponents by their x
 * position, lets simulated time pass with run() or runUntil(), and then reads what the units and
 * dummies recorded. Times are in milliseconds and are compared with a tolerance of two frames
 * where the moment of an event matters.
 */
#include "battle/Fight.h"

namespace torvane::battle {
namespace {

using Buildings = Fight;

TEST_F(Buildings, ATowerShootsOnceASecondWithinItsRangeButNotAtSneakers) {
    createTower(battle, "tower", 780);
    Unit& sneaker = enemy("monster5", 1200);
    sneaker.stun(10);
    Dummy& target = dummy(Side::Enemy, 1260);
    run(2000);
    EXPECT_THAT(target.damage, IsEmpty());

    // From the tower at 780, 480 is out of range and 450 within it. The sneaker at 1200 is nearer
    // still, so its full health means it was passed over, not out of reach.
    target.x = 1230;
    runUntil([&] { return target.damage.size() == 3; });
    EXPECT_THAT(target.damage, Each(3));
    EXPECT_NEAR(target.times[2] - target.times[1], 1000, twoFrames);
    EXPECT_EQ(sneaker.hpShare(), 1);
}

TEST_F(Buildings, ATowerFallsToMonstersAndSinksIntoARuin) {
    const Handle tower = createTower(battle, "tower", 780);
    plain(enemy("monster1", 1000)).defendParam = 0;
    runUntil([&] { return tower->hp < 200; });
    EXPECT_EQ(tower->hp, 196);

    slay(*tower);
    EXPECT_EQ(timesShown("dialog_ownerTowerBeDestory"), 1);
    // The handle turns empty when the tower is removed, about five seconds after its fall. By then
    // the monster has walked on past the place where it stood.
    EXPECT_NEAR(runUntil([&] { return !tower; }).value(), 5000, twoFrames);
    EXPECT_TRUE(battle.layer(Layer::Building).find("ruin"));
    EXPECT_LT(battle.getFirstMonster()->x, 500);
    EXPECT_THAT(collected, IsEmpty());
}

TEST_F(Buildings, AnEnemyTowerDropsFoodUnlessItWasToughened) {
    Tower& toughened = *createTower(battle, "towerEnemy_normal", 1200, catalog::CastleLevels(), 2);
    EXPECT_EQ(toughened.hp, 400);
    slay(toughened);
    slay(*createTower(battle, "towerEnemy_slow_level11", 1500));
    run(1000);
    // Both towers have been slain by now, so a total of 20 means that one of them dropped nothing.
    EXPECT_EQ(collected[SupplyKind::Food], 20);
}

TEST_F(Buildings, TheCastleRaisesEachAlarmOnceAndItsFallLosesTheBattle) {
    Home& castle = *createHome(battle, "base_decorateSnow", 0);
    Unit& footman = soldier("soldier1", 400);
    Unit& goblin = enemy("monster1", 2000);
    for (int hit = 0; hit < 4; ++hit) {
        castle.damaged({120});
        EXPECT_EQ(timesShown("dialog_newMonsters"), 1);
        // The second alarm comes with the third hit, after 360 damage, and the fourth must not
        // repeat it. The fifth hit, 600 in sum, brings the castle down.
        EXPECT_EQ(timesShown("dialog_castleWillBeDestory"), hit >= 2 ? 1 : 0);
    }
    EXPECT_EQ(timesShown("attacked"), 4);

    castle.damaged({120});
    run(3000);
    EXPECT_EQ(battle.isGameOver(), Outcome::Lose);
    EXPECT_TRUE(footman.isIn(Action::Lose));
    EXPECT_TRUE(goblin.isIn(Action::Cheer));
}

TEST_F(Buildings, TheEnemyCastleAnswersItsAttackersAndItsFallWinsTheBattle) {
    // Winning depends on this mission being the main one, which the fall of the castle fulfils.
    battle.missions.initMissions({{.kind = catalog::MissionKind::DestroyEnemyBase, .isMainMission = true}});
    Home& castle = *createHome(battle, "baseEnemy_level1", 2362);
    Unit& footman = plain(soldier("soldier1", 1700));
    EXPECT_FALSE(castle.bloodbar->isVisible);
    runUntil([&] { return castle.hp < 240; });
    EXPECT_EQ(castle.hp, 236);
    EXPECT_TRUE(runUntil([&] { return footman.hpShare() < 1; }, 3000));

    // Leaves the footman's next blow to finish the castle, so that the fall comes from real
    // fighting.
    castle.hp = 1;
    run(1500);
    EXPECT_EQ(battle.isGameOver(), Outcome::Win);
    EXPECT_TRUE(footman.isIn(Action::Cheer));
}

TEST_F(Buildings, ABarrierThrowsBackWhoeverTouchesItAndCanBeHackedDown) {
    const Handle barrier = createBarrier(battle, "barrier_level1", 1000);
    Unit& skeleton = enemy("monster20", 1060);
    run(500);
    EXPECT_EQ(skeleton.hp, 148);
    EXPECT_NEAR(skeleton.x, 1155, 15);

    EXPECT_TRUE(runUntil([&] { return !barrier; }, 40'000));
    // The skeleton was hurt by its first contact and by nothing after it, although it went on to
    // hack the barrier down.
    EXPECT_EQ(skeleton.hp, 148);
    EXPECT_EQ(attackObjects(battle), 0);
}

TEST_F(Buildings, TheShipFiresVolleysAfterThreeSecondsAndThenEveryTen) {
    Home& ship = *createHome(battle, "ship", 320);
    const std::vector<Dummy*> foes = crowd(Side::Enemy, 2000, 40, 16);
    EXPECT_NEAR(runUntil([&] { return ship.isIn(Action::Attack); }).value(), 3000, twoFrames);
    // Stops just short of ten seconds after the first volley, so three hits are still the total.
    // The next four seconds take in the second volley and make it six.
    run(9900);
    EXPECT_THAT(damageTo(foes), ElementsAre(5, 5, 5));
    EXPECT_EQ(attackObjects(battle), 0);
    run(4000);
    EXPECT_THAT(damageTo(foes), SizeIs(6));
}

TEST_F(Buildings, AHitOnTheShipCutsItsVolleyShortWhenItsGunboatHasFlinched) {
    // The gunboat fires 0.3 s into a volley and the ship's two cannons at 0.6 s and 0.9 s; a flinch lasts 0.3 s.
    struct Case {
        std::optional<double> hitAfterMs;
        size_t balls;
    };
    // The volley breaks off once the flinch is over. A hit at 50 ms ends it at 350, after the
    // gunboat's shot; one at 400 ends it at 700, after two shots; one at 700 ends it at 1000, when
    // the three have been fired.
    for (const Case& each : {Case{std::nullopt, 3}, Case{50, 1}, Case{400, 2}, Case{700, 3}}) {
        SCOPED_TRACE(each.hitAfterMs.value_or(-1));
        // A new field for each case keeps shots and timers of the last one out of the count.
        Field field;
        Home& ship = *createHome(field.battle, "ship", 320);
        const std::vector<Dummy*> foes = field.crowd(Side::Enemy, 2000, 40, 16);
        field.runUntil([&] { return ship.isIn(Action::Attack); });
        if (each.hitAfterMs) {
            field.run(*each.hitAfterMs);
            ship.damaged({1});
        }
        field.run(5000);
        EXPECT_THAT(damageTo(foes), SizeIs(each.balls));
        EXPECT_TRUE(ship.isIn(Action::Stand));
    }
}

} // namespace
} // namespace torvane::battle
