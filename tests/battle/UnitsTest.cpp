/*
 * Plays out small battles and checks what units do in them: moving, striking, shooting, being
 * hurt, and taking on and losing effects. A test places units or dummies on the field, lets time
 * pass with run or runUntil, and then compares positions, health, actions and recorded hits with
 * figures that follow from the units' records. The Units tests share the battle of their fixture,
 * while those that need a fresh field for each case build their own Field. Changes to a record or
 * to health are made before the time that should show their effect.
 */
#include "battle/Fight.h"
#include "battle/units/AttackMethods.h"
#include "engine/Text.h"

namespace torvane::battle {
namespace {

using Units = Fight;

TEST_F(Units, ASoldierHurriesUntilItIsInViewExceptInPvp) {
    battle.x = -1000;
    Unit& footman = soldier("soldier1", 0);
    EXPECT_THAT(footman.y, testing::AnyOf(568, 578, 588));
    EXPECT_EQ(velocityOf(footman), 1000);
    runUntil([&] { return velocityOf(footman) == 350; });
    // The view is shifted by 1000, so 920 lies at 920 - 1000 = -80 on the screen: the hurry ends
    // shortly before the left edge. The margin is there because the speed is looked at once a
    // frame.
    EXPECT_NEAR(footman.x, 920, 20);
    EXPECT_FALSE(footman.bloodbar->isVisible);

    Field arena(1, catalog::GameMode::PvpArena);
    EXPECT_EQ(velocityOf(arena.soldier("soldier1", -500)), 350);
}

TEST_F(Units, TwoMeleeUnitsTradeBlowsUntilOneFallsAndLeavesSupply) {
    Unit& footman = plain(soldier("soldier1", 500));
    // The goblin is removed from the battle before the test ends; the handle then turns false,
    // where a plain reference would dangle.
    const Handle goblin = plain(enemy("monster1", 900));
    goblin->info.supply = {.food = {101, 3}};
    runUntil([&] { return goblin->hp < 68; });
    EXPECT_EQ(goblin->hp, 62);
    EXPECT_TRUE(goblin->bloodbar->isVisible);
    EXPECT_EQ(goblin->bloodbar->get<Text>("levelNum").text(), "1");

    // With 68 health and 6 lost at each blow it takes 12 blows, and the first has already landed.
    // The other 11 come 1300 ms apart, and each may be late by up to a frame.
    EXPECT_NEAR(runUntil([&] { return goblin->isDead(); }).value(), 11 * 1300, 11 * Engine::frameMs + 1);
    // The goblin strikes back for 6 at about the same pace, so one blow more or less is allowed.
    EXPECT_NEAR(footman.hp, 110 - 12 * 6, 6);
    EXPECT_NEAR(runUntil([&] { return collected[SupplyKind::Food] == 3; }).value(), 910, twoFrames);
    EXPECT_THAT(battle.getAllMonsters(), IsEmpty());
    EXPECT_TRUE(runUntil([&] { return !goblin; }));
    EXPECT_TRUE(footman.isIn(Action::Run));
}

TEST(UnitRules, AHealthBarComesDownOnlyAsFarAsTheHudNeedsAndFollowsItsUnit) {
    // At the foot of the field, as on a screen lower than the field, and at its top, as on one as tall.
    for (const double cameraY : {-128.0, 0.0}) {
        SCOPED_TRACE(cameraY);
        Field field;
        field.battle.y = cameraY;
        Unit& boss = field.enemy("boss1", 700);
        Unit& goblin = field.enemy("monster1", 400);
        for (Unit* unit : {&boss, &goblin}) {
            // The bar of an unhurt unit is hidden, so both are hurt a little first.
            unit->damaged({.amount = 1});
        }
        // The place must be right on the first frame and must still hold after the units have
        // moved for a second.
        for (const double ms : {Engine::frameMs, 1000.0}) {
            field.run(ms);
            const BloodBar& bar = *boss.bloodbar;
            // Takes back the shift the bar already has, which gives the top it would have at its
            // plain offset. As y grows downwards, the larger of the two tops below is the lower
            // one.
            const double naturalTop = bar.contentBounds().top - (bar.y - boss.bloodBarOffset.y);
            EXPECT_DOUBLE_EQ(bar.contentBounds().top, std::max(naturalTop, highestFigureTop));
            EXPECT_EQ(bar.x, boss.bloodBarOffset.x);
            EXPECT_EQ(goblin.bloodbar->position(), goblin.bloodBarOffset);
        }
        EXPECT_EQ(boss.bloodbar->y == boss.bloodBarOffset.y, cameraY == 0);
    }
}

TEST(UnitRules, AHealthBarStaysOnTheCanvasWhileItsPlaceIsOnIt) {
    Field field;
    const double width = field.engine.width();
    Unit& boss = field.enemy("boss1", 700);
    boss.damaged({.amount = 1});
    const BloodBar& bar = *boss.bloodbar;
    for (double screenX = -150; screenX <= width + 150; screenX += 25) {
        SCOPED_TRACE(screenX);
        field.battle.x = screenX - boss.x;
        field.run(Engine::frameMs);
        const double place = boss.localToContent(boss.bloodBarOffset).x;
        const Box box = bar.contentBounds();
        // Wherever the boss is, the bar may slide sideways only so far that it still covers its
        // place; the tiny margins absorb rounding.
        EXPECT_LE(box.left, place + 1e-9);
        EXPECT_GE(box.right, place - 1e-9);
        if (place >= 0 && place <= width) {
            EXPECT_GE(box.left, -1e-9);
            EXPECT_LE(box.right, width + 1e-9);
        }
        // A bar that fits when centred on its place must not be shifted at all.
        if (place - box.width() / 2 >= 0 && place + box.width() / 2 <= width) {
            EXPECT_EQ(bar.x, boss.bloodBarOffset.x);
        }
    }
}

TEST_F(Units, APickUpInFlightEndsWithItsBattle) {
    Unit& goblin = enemy("monster1", 900);
    goblin.info.supply = {.magic = {101, 1}};
    slay(goblin);
    // The food in the test above took about 910 ms to be credited, so after 300 ms the pick-up is
    // still under way, and the 2000 ms that follow would be ample for it to arrive.
    run(300);
    battle.remove();
    run(2000);
    EXPECT_THAT(collected, IsEmpty());
}

TEST_F(Units, DamageIsRoundedOnceAfterEveryFactor) {
    Unit& goblin = enemy("monster1", 900);
    // 15 * 0.7 = 10.5 is rounded to 11. A factor of 0 or below costs nothing: it must not heal,
    // and the stun that comes with the hit is dropped too.
    for (const auto& [factor, lost] : {std::pair(0.7, 11.0), {0, 0}, {-1, 0}}) {
        goblin.hp = 68;
        goblin.defendParam = factor;
        goblin.damaged({.amount = 15, .impact = {Impact::State::Stun, 1}});
        EXPECT_EQ(68 - goblin.hp, lost);
        EXPECT_EQ(goblin.isIn(Action::Stun), lost > 0);
        // Ends the stun, which would otherwise still be there when the next factor is tried.
        goblin.playAction(Action::Stand);
    }
}

TEST(UnitRules, AKnockBackGoesByTheVictimAndItsBound) {
    using enum Impact::State;
    // The same push of 220 moves monster1 in full, monster6 by a tenth, and monster19 only as
    // Allbeated. From 2200 it would end at 2420, beyond the bound, and then the victim stays put
    // instead of going part of the way.
    const std::tuple<const char*, double, Impact::State, double> cases[] = {
        {"monster1", 1000, Beated, 220},     {"monster6", 1000, Beated2, 22}, {"monster19", 1000, Beated, 0},
        {"monster19", 1000, Allbeated, 220}, {"monster1", 2200, Beated, 0},
    };
    for (const auto& [id, x, state, moved] : cases) {
        Field field;
        Unit& victim = field.enemy(id, x);
        // The victim must not walk, or its own steps would be measured along with the push;
        // keepPace makes the new speed count.
        victim.info.speed = 0;
        victim.keepPace();
        victim.damaged({.amount = 1, .impact = {state, 220}});
        field.run(500);
        EXPECT_NEAR(victim.x - x, moved, 0.1) << id;
    }
}

TEST_F(Units, ASecondStunRestartsTheTimeAndAnEndedStunWakesNobody) {
    Unit& goblin = enemy("monster1", 1500);
    goblin.stun(3);
    run(1000);
    goblin.stun(1.5);
    // A plain knock-back does not break the stun. The wait is 1500 ms from the second stun, not
    // the 2000 ms that were left of the first.
    goblin.beated(100);
    EXPECT_NEAR(runUntil([&] { return !goblin.isIn(Action::Stun); }).value(), 1500, twoFrames);

    goblin.stun(0.2);
    // The last argument lets the knock-back replace the stun. After 270 ms the stun's 200 ms are
    // over, and their end must not cut the knock-back short.
    goblin.beated(100, Action::Beated, true);
    run(270);
    EXPECT_TRUE(goblin.isIn(Action::Beated));
}

TEST_F(Units, UnitsHoldTheirBoundsButGuardWhatLiesJustBeyond) {
    Unit& footman = soldier("soldier1", 600, 1, {0, 1000});
    Unit& archer = soldier("soldier2", 600, 1, {0, 1000});
    Dummy& farOff = dummy(Side::Enemy, 1530);
    run(3000);
    EXPECT_NEAR(footman.x, 1010, 11);
    EXPECT_NEAR(archer.x, 770, 11);
    EXPECT_EQ(timesShown("surprise"), 0);

    // Moving the foe from 1530 to 1510 brings it within reach of their guard. Both units notice
    // it, hence two signs of surprise, and the footman then leaves its bound of 1000 to strike.
    farOff.x = 1510;
    EXPECT_TRUE(runUntil([&] { return footman.isIn(Action::Attack); }));
    EXPECT_EQ(timesShown("surprise"), 2);
    slay(farOff);
    run(4000);
    EXPECT_NEAR(footman.x, 1044, 7);
    EXPECT_TRUE(footman.isIn(Action::Stand));
}

TEST_F(Units, AShotWaitsOutALongPause) {
    plain(soldier("soldier12", 500));
    Dummy& target = dummy(Side::Enemy, 1040);
    runUntil([&] { return attackObjects(battle) > 0; });
    battle.pause();
    // This is longer than a shot needs to fly and end, so one whose time ran on during the pause
    // would be gone before it could hit.
    run(5000);
    battle.resume();
    run(500);
    EXPECT_THAT(target.damage, ElementsAre(13));
}

TEST_F(Units, AShotAimedAtItsOwnMuzzleOrStraightUpStillEnds) {
    for (const double height : {0, 200}) {
        Unit& musketeer = soldier("soldier12", 500);
        // The stunned musketeer does not pick an aim of its own. The shot is released by playing
        // the attack animation by hand, so it goes to the target set here.
        musketeer.playAction(Action::Stun);
        musketeer.attackObjTarget = musketeer.position() + Vec2(60, -height);
        musketeer.image.setAnimation(0, "attack", false);
        // Without this assertion the next wait would succeed at once if no shot had been fired, as
        // the count would already be 0.
        ASSERT_TRUE(runUntil([&] { return attackObjects(battle) > 0; }));
        EXPECT_TRUE(runUntil([&] { return attackObjects(battle) == 0; }, 1500));
    }
}

TEST_F(Units, AStraightShotFliesForwardAlongTheLineToItsAimAndPointsThatWay) {
    struct Case {
        Vec2 aim; ///< From the muzzle.
        double degrees;
        Vec2 heading;
    };
    const double slope = toDegrees(std::atan(1.0 / 3));
    const Case cases[] = {
        {{300, 100}, slope, {3, 1}},
        {{-300, 100}, -slope, {3, -1}}, // Never backwards: the slope is mirrored.
        {{300, -100}, -slope, {3, -1}},
        {{0, 100}, 90, {0, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.aim));
        Field field;
        Unit& musketeer = field.soldier("soldier12", 500);
        musketeer.playAction(Action::Stun);
        // A shot goes to a point aimHeight above its target, so the height is added here to make
        // the line from the muzzle exactly `aim`.
        musketeer.attackObjTarget = attackMethods::muzzleOf(musketeer) + each.aim + Vec2(0, attackMethods::aimHeight);
        musketeer.image.setAnimation(0, "attack", false);
        ASSERT_TRUE(field.runUntil([&] { return attackObjects(field.battle) > 0; }));

        const AttackObject& shot = *firstAttackObject(field.battle);
        // Scales the heading to the length of the bullet's speed: {3, 1} has the length 3.16, so x
        // gets about 0.95 of the speed and y 0.32.
        const Vec2 expected = each.heading * (musketeer.info.bulletSpeed / each.heading.length());
        EXPECT_NEAR(shot.body->velocity().x, expected.x, 0.01);
        EXPECT_NEAR(shot.body->velocity().y, expected.y, 0.01);
        EXPECT_NEAR(shot.rotation, each.degrees, 0.001);
    }
}

TEST_F(Units, AHealerTendsTheNearestWoundedFriendAhead) {
    soldier("soldier3", 500);
    Dummy& nearer = dummy(Side::Player, 650);
    Dummy& farther = dummy(Side::Player, 750);
    nearer.damaged({1});
    nearer.hp -= 20;
    farther.hp -= 20;
    runUntil([&] { return nearer.hp > nearer.maxHp() - 20; });
    // The first heal leaves 4 missing. The next has to stop at full health, for the wait below
    // asks for exactly that value.
    EXPECT_EQ(nearer.hp, nearer.maxHp() - 4);
    runUntil([&] { return nearer.hp == nearer.maxHp(); });
    // The farther friend gets nothing as long as the nearer one is not whole.
    EXPECT_EQ(farther.hp, farther.maxHp() - 20);
    EXPECT_FALSE(nearer.bloodbar->isVisible);
    EXPECT_EQ(timesShown("happy"), 1);
}

TEST_F(Units, ASneakerPassesTheFrontUntouchedAndStopsAtAShooter) {
    Unit& sneaker = soldier("soldier4", 300);
    Unit& fighter = enemy("monster1", 700, {700, 2400});
    Unit& archer = enemy("monster3", 1600, {1360, 2400});
    fighter.isOnGuard = archer.isOnGuard = false;
    runUntil([&] { return !sneaker.isSneaking(); });
    // Both are still unhurt once the sneaking ends, so neither struck while the sneaker went by.
    EXPECT_EQ(sneaker.hp, sneaker.maxHp());
    EXPECT_EQ(fighter.hp, fighter.maxHp());
    EXPECT_TRUE(runUntil([&] { return archer.hpShare() < 1 && sneaker.hpShare() < 1; }, 5000));
}

TEST_F(Units, ADefenderShieldsItselfAndThenIsAsItsRecordSays) {
    Unit& ironwall = enemy("monster14", 1000);
    Unit& warden = soldier("soldier8", 200);
    Dummy& ironwallsTarget = dummy(Side::Player, 900);
    Dummy& wardensTarget = dummy(Side::Enemy, 280);
    runUntil([&] { return ironwall.isIn(Action::Defend) && warden.isIn(Action::Defend); });
    run(3000);
    // A single hit of 15 in all this time: while it shields itself the warden does not strike
    // again.
    EXPECT_THAT(wardensTarget.damage, ElementsAre(15));
    EXPECT_EQ(warden.damageFactor(), 0.7);
    EXPECT_EQ(warden.canBeated(), catalog::CanBeated::No);

    slay(ironwallsTarget);
    slay(wardensTarget);
    run(200);
    EXPECT_EQ(warden.damageFactor(), 1);
    EXPECT_EQ(warden.canBeated(), catalog::CanBeated::Yes);
    // The shield is down here as well, but this unit's record forbids the knock-back, so it must
    // not end up as Yes like the warden.
    EXPECT_EQ(ironwall.canBeated(), catalog::CanBeated::No);
}

TEST_F(Units, ABomberExplodesOnceAndLeavesNothingBehind) {
    // One kill would fulfil this mission, so the 0 stars at the end show that the bomber's death
    // is not credited.
    battle.missions.initMissions({{catalog::MissionKind::KillEnemies, "", 1}});
    const std::vector<Dummy*> victims = crowd(Side::Player, 860, 20, 3);
    const size_t unseenBefore = battle.layer(Layer::Unseen).numChildren();
    const Handle bomber = enemy("monster15", 1100);
    runUntil([&] { return bomber->isIn(Action::Attack); });
    // Slain in the midst of its attack, it could go off once for the attack and once for the
    // death; each victim must be hit by 80 just once.
    slay(*bomber);
    runUntil([&] { return !bomber; });
    run(2000);
    EXPECT_THAT(damageTo(victims), ElementsAre(80, 80, 80));
    EXPECT_EQ(battle.layer(Layer::Unseen).numChildren(), unseenBefore);
    EXPECT_EQ(battle.missions.stars(), 0);
    EXPECT_THAT(collected, IsEmpty());
}

TEST_F(Units, ABomberThatRanBackActsAgain) {
    Unit& bomber = enemy("monster15", 1000, {900, 2400});
    runUntil([&] { return bomber.isIn(Action::RunBack); });
    run(3000);
    // Lower than its bound of 900: it did not stay behind after running back but went for the
    // other side again.
    EXPECT_LT(bomber.x, 900);
}

TEST_F(Units, ADashStunsItsTargetAndTakesItsHitAwayWhenInterrupted) {
    Unit& lancer = plain(soldier("soldier11", 500));
    Dummy& target = dummy(Side::Enemy, 1050);
    runUntil([&] { return lancer.isIn(Action::Dash); });
    EXPECT_EQ(velocityOf(lancer), 800);
    runUntil([&] { return !lancer.isIn(Action::Dash); });
    ASSERT_THAT(target.damage, ElementsAre(12));
    EXPECT_EQ(target.hits[0].impact.state, Impact::State::Stun);

    lancer.playAction(Action::Dash);
    // No time passes before the count below, so the interruption itself has to remove the dash's
    // hit.
    lancer.beated(100);
    EXPECT_EQ(attackObjects(battle), 0);
}

TEST_F(Units, AnEliteFirstPosesAndBelowHalfHealthAttacksTwiceAsOften) {
    Unit& elite = enemy("monster102", 1000);
    Dummy& target = dummy(Side::Player, 920);
    EXPECT_TRUE(runUntil([&] { return elite.isIn(Action::ShowPose); }, 500));
    elite.info.critPro = elite.info.beatPro = 0;
    // Exactly half is not yet below half, so the pause between blows is still the full 1100 ms.
    elite.hp = elite.maxHp() / 2;
    runUntil([&] { return target.times.size() == 2; });
    EXPECT_NEAR(target.times[1] - target.times[0], 1100, twoFrames);

    elite.hp -= 1;
    runUntil([&] { return target.times.size() == 5; });
    // The pause under way when the health dropped may still be a long one, so a later pair of hits
    // is measured.
    EXPECT_NEAR(target.times[4] - target.times[3], 550, twoFrames);
    EXPECT_EQ(timesShown("angry"), 1);
}

TEST_F(Units, KitersAndDashersBackAwayFromAFoeThatIsTooClose) {
    dummy(Side::Player, 500);
    Unit& kiter = enemy("monster104", 700);
    Unit& dasher = enemy("monster109", 600);
    run(200);
    EXPECT_EQ(velocityOf(kiter), 180);
    EXPECT_EQ(kiter.image.xScale, -1);
    EXPECT_TRUE(runUntil([&] { return dasher.isIn(Action::Dash); }, 3000));
    // It has moved from 700 away from the foe at 500, and it did so without the action RunBack,
    // which is something else.
    EXPECT_GT(kiter.x, 870);
    EXPECT_FALSE(kiter.isIn(Action::RunBack));
}

TEST_F(Units, TheBerserkerHealsByWhatItDealsAndSweepsFourOnACrit) {
    Unit& berserker = soldier("soldier15", 500);
    berserker.info.critPro = 100;
    berserker.hp = 100;
    const std::vector<Dummy*> foes = crowd(Side::Enemy, 580, 5, 6);
    run(1000);
    // Six foes stand in reach, and the sweep stops at four.
    EXPECT_THAT(damageTo(foes), ElementsAre(17, 17, 17, 17));
    // The four hits deal 4 * 17 = 68 and the health rises by 20, so only a part of the damage
    // comes back.
    EXPECT_EQ(berserker.hp, 120);
}

TEST_F(Units, AnAuraBuffsThoseInsideItUntilTheyLeaveOrItsOwnerFalls) {
    Unit& dancer = soldier("soldier9", 1000, 1, {0, 1230});
    // A second dancer with the same aura: the friend's power goes from 6 to 9 once and is not
    // raised again by the other.
    soldier("soldier9", 1000, 1, {0, 1230});
    Dummy& friendInside = dummy(Side::Player, 900);
    Dummy& foeInside = dummy(Side::Enemy, 900);
    run(100);
    EXPECT_EQ(friendInside.attackPower(), 9);
    EXPECT_TRUE(friendInside.find("attackS"));
    EXPECT_EQ(foeInside.attackPower(), 6);

    friendInside.x = 500;
    run(100);
    EXPECT_EQ(friendInside.attackPower(), 6);
    EXPECT_FALSE(friendInside.find("attackS"));

    friendInside.x = 900;
    run(100);
    slay(dancer);
    // Looked at without a frame in between: the fall itself takes the buff away, even though the
    // other dancer still lives.
    EXPECT_EQ(friendInside.attackPower(), 6);
}

TEST_F(Units, SlowsAndAurasLeaveNoTraceInWhateverOrderTheyEnd) {
    Unit& footman = soldier("soldier1", 0);
    run(100);
    footman.conditions.slowDown({1, 0.5});
    footman.conditions.applyBuff({catalog::HaloType::Speed, 1.3, 0.9});
    footman.conditions.applyBuff({catalog::HaloType::Attack, 1.1});
    footman.conditions.applyBuff({catalog::HaloType::Attack, 1.5});
    footman.conditions.slowDown({1, 0.4});
    // 350 * 1.3 * 0.4 = 182. The two slows do not multiply, which would give 91.
    EXPECT_EQ(velocityOf(footman), 182);
    EXPECT_DOUBLE_EQ(footman.attackcd(), 1.3 / 0.4);
    // 6 * 1.1 = 6.6: the second attack buff of 1.5 has no effect while the first is on.
    EXPECT_DOUBLE_EQ(footman.attackPower(), 6.6);
    EXPECT_EQ(footman.damageFactor(), 0.9);

    run(1100);
    // The slows lasted 1 s and are over; the speed buff remains, and 350 * 1.3 = 455.
    EXPECT_EQ(velocityOf(footman), 455);
    footman.conditions.takeBackBuff(catalog::HaloType::Speed);
    // Taking it back once is enough although it was applied twice, as the second was never added.
    footman.conditions.takeBackBuff(catalog::HaloType::Attack);
    EXPECT_EQ(velocityOf(footman), 350);
    EXPECT_EQ(footman.attackcd(), 1.3);
    EXPECT_EQ(footman.attackPower(), 6);
    EXPECT_NEAR(footman.image.timeScale, 1, 1e-9);
}

TEST_F(Units, AnIdWithoutARecordMakesNothing) {
    // The creators give back nothing for an unknown id, so a caller must look at the result before
    // using it.
    EXPECT_FALSE(createEnemy(battle, "monsterS99_level3", 0, wholeField));
    EXPECT_FALSE(createSoldier(battle, "soldier0", 1, 0, wholeField));
    EXPECT_FALSE(createTower(battle, "towerEnemy_paper", 0));
}

TEST(UnitRules, AKnockBackAndAStunShareOneDie) {
    catalog::AttackStats stats;
    stats.beatPro = stats.stunPro = 60;
    Random random(1);
    int stuns = 0;
    for (int roll = 0; roll < 2000; ++roll) {
        stuns += AttackDice(stats).roll(random).impact.state == Impact::State::Stun ? 1 : 0;
    }
    // The knock-back takes the first 60 of 100 and leaves 40 to the stun: 2000 * 0.4 = 800. With a
    // die of its own the stun would come to 2000 * 0.4 * 0.6 = 480, well outside the margin.
    EXPECT_NEAR(stuns, 800, 80);
}

TEST(UnitRules, AnAttackAddsToTheChancesOrOverridesTheOutcomesButTheDiceAreThrownAllTheSame) {
    catalog::AttackStats none;
    none.critMulti = 1.8;
    none.beatDis = 50;
    none.stunTime = 1.5;
    none.slowTime = 2;
    none.slowMulti = 0.5;
    // Copied after the strengths are set, so the two differ only in their chances.
    catalog::AttackStats sure = none;
    sure.critPro = sure.beatPro = sure.slowPro = 100;
    struct Case {
        std::string_view what;
        const catalog::AttackStats& stats;
        AttackOverrides overrides;
        AttackRoll roll;
    };
    const Case cases[] = {
        {"an empty state takes the knock-back away; crit and slow are still rolled",
         sure,
         {.state = Impact::State::None, .stateparam = 0},
         {.crit = 1.8, .slow = {2, 0.5}}},
        {"a heavy knock-back of its own, whatever the die says",
         none,
         {.state = Impact::State::Beated2, .stateparam = 80},
         {.impact = {Impact::State::Beated2, 80}}},
        {"a certain crit, knock-back and slow",
         none,
         {.exCritPro = 100, .exBeatPro = 100, .exSlowPro = 100},
         {.crit = 1.8, .impact = {Impact::State::Beated, 50}, .slow = {2, 0.5}}},
        {"a stun where no knock-back comes first", none, {.exStunPro = 100}, {.impact = {Impact::State::Stun, 1.5}}},
        {"the knock-back's share comes first",
         none,
         {.exBeatPro = 100, .exStunPro = 100},
         {.impact = {Impact::State::Beated, 50}}},
        {"no crit and no slow", sure, {.crit = 1, .slow = Slow()}, {.impact = {Impact::State::Beated, 50}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Random random(1);
        // Both generators start from the same seed; this one rolls without the overrides, for
        // comparison.
        Random plain(1);
        const AttackRoll roll = AttackDice(each.stats).roll(random, each.overrides);
        EXPECT_EQ(roll.crit, each.roll.crit);
        EXPECT_EQ(roll.impact.state, each.roll.impact.state);
        EXPECT_EQ(roll.impact.stateparam, each.roll.impact.stateparam);
        EXPECT_EQ(roll.slow.seconds, each.roll.slow.seconds);
        EXPECT_EQ(roll.slow.factor, each.roll.slow.factor);
        AttackDice(each.stats).roll(plain);
        // The next numbers agree only if both rolls drew equally often. An override that skipped a
        // die would shift every later roll of a battle.
        EXPECT_EQ(random.between(1, 1000), plain.between(1, 1000));
    }
}

} // namespace
} // namespace torvane::battle
