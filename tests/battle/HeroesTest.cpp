/*
 * Tests heroes, executions and bosses by running small fights and reading what the dummies wrote
 * down about each hit. Units are placed by their x, the clock runs for a fixed time or until a
 * predicate holds, and the results are compared with exact numbers. In many tests plain takes the
 * critical hits out of the attacker, so that its damage is predictable. Loops over sides or hero
 * types build a new Field for each pass, so nothing carries over from one to the next.
 */
#include <fmt/format.h>

#include "battle/Fight.h"
#include "battle/units/Bosses.h"

namespace torvane::battle {
namespace {

using Heroes = Fight;
using Bosses = Fight;

/// Casts a skill and keeps the hero from attacking afterwards.
void castOnly(Field& field, Hero& hero, int button) {
    // A refused skill ends only this helper, as ASSERT returns from the function it stands in; the
    // calling test goes on.
    ASSERT_TRUE(hero.skill(button));
    field.runUntil([&] { return !hero.isIn(Action::Skill1, Action::Skill2, Action::Skill3); });
    hero.playAction(Action::Stun);
}

TEST(HeroSkills, EachDoesItsJobOnEitherSide) {
    using enum Impact::State;
    // The hits are counted over all eight foes together, so 24 means three for each foe on
    // average. A range is given where the number may vary.
    struct Case {
        int hero;
        int button;
        double firstFoeAhead; ///< Eight foes stand 20 apart from here on.
        double damage;
        catalog::Range hits;
        Impact impact;
        bool isMagic = true;
        double slowFactor = 1;
    };
    const Case cases[] = {
        {1, 1, 200, 12, {3, 3}, {Beated2, 80}},
        {1, 3, -70, 5, {8, 8}, {Stun, 1.5}},
        {2, 1, 300, 15, {5, 5}, {Beated2, 280}},
        {2, 2, -70, 2, {24, 24}, {Stun, 0.8}, false},
        {2, 3, 480, 12, {5, 30}, {}},
        {3, 1, 300, 15, {8, 8}, {Stun, 1}, false},
        {3, 2, 100, 15, {8, 8}, {}},
        {4, 1, 700, 24, {2, 2}, {}},
        {4, 2, 280, 6, {12, 60}, {}, true, 0.6},
        {4, 3, 270, 10, {80, 80}, {}},
    };
    for (const Side side : {Side::Player, Side::Enemy}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("hero{} button {} side {}", each.hero, each.button, static_cast<int>(side)));
            Field field;
            Hero& hero = plain(field.hero(each.hero, 1200, side));
            hero.info.power = 0;
            // Distances are measured along the hero's facing, so the row is mirrored for the enemy
            // side. A first foe at -70 puts the row around the hero, from 70 behind to 70 ahead,
            // since -70 + 7 * 20 = 70.
            const auto foes =
                field.crowd(opposite(side), hero.pointAhead(each.firstFoeAhead).x, 20 * hero.forward(), 8);
            // One friend stands on the first foe's spot, where a skill that ignored sides would
            // hit it too.
            const auto friends = field.crowd(side, hero.pointAhead(each.firstFoeAhead).x, 0, 1);
            castOnly(field, hero, each.button);
            field.run(8000);

            // Each also accepts an empty list, so it is the count below that proves the skill hit
            // at all.
            EXPECT_THAT(damageTo(foes), Each(each.damage));
            EXPECT_THAT(damageTo(foes),
                        SizeIs(testing::AllOf(testing::Ge(each.hits.low), testing::Le(each.hits.high))));
            EXPECT_THAT(damageTo(friends), IsEmpty());
            for (const Dummy* foe : foes) {
                for (const Hit& hit : foe->hits) {
                    ASSERT_EQ(std::tie(hit.impact.state, hit.impact.stateparam, hit.isMagic, hit.slow.factor),
                              std::tie(each.impact.state, each.impact.stateparam, each.isMagic, each.slowFactor));
                }
            }
            // After 8 seconds the skill must have cleared away its attack objects and its halo
            // nodes.
            EXPECT_EQ(attackObjects(field.battle), 0);
            EXPECT_EQ(field.battle.layer(Layer::Halo).numChildren(), 0);
        }
    }
}

TEST(HeroSkills, ASpellThatOutlivesItsCasterEndsCleanly) {
    for (int type = 1; type <= catalog::heroCount; ++type) {
        for (int button = 1; button <= Hero::skillCount; ++button) {
            Field field;
            const Handle hero = field.hero(type, 1200, Side::Enemy, 1);
            field.crowd(Side::Player, 700, 60, 8);
            castOnly(field, *hero, button);
            // The caster dies as soon as its cast is over, while its spell may still be at work.
            // The Handle turns false once the hero is gone, which a plain reference could not
            // show.
            hero->playAction(Action::Die);
            field.run(8000);
            EXPECT_FALSE(hero);
            EXPECT_EQ(attackObjects(field.battle), 0) << type << " " << button;
            EXPECT_EQ(field.battle.layer(Layer::Halo).numChildren(), 0) << type << " " << button;
        }
    }
}

TEST(HeroCombo, TheThirdHitIsHarderAndPushes) {
    // Indexed by type - 1. The third hit does one and a half times the damage, rounded: 15 * 1.5 =
    // 22.5 gives 23. The fourth is back at the normal damage.
    const std::vector<double> expected[] = {{10, 10, 15, 10}, {12, 12, 18, 12}, {16, 16, 24, 16}, {15, 15, 23, 15}};
    for (int type = 1; type <= catalog::heroCount; ++type) {
        Field field;
        plain(field.hero(type, 500));
        Dummy& target = field.dummy(Side::Enemy, 700);
        field.runUntil([&] { return target.damage.size() == 4; });
        ASSERT_EQ(target.damage, expected[type - 1]);
        EXPECT_EQ(target.hits[2].impact.state, Impact::State::Allbeated);
        EXPECT_EQ(target.hits[2].impact.stateparam, 30);
    }
}

TEST_F(Heroes, RageHealsFiveTimesAndQuickensOnceHoweverOftenItIsCast) {
    Hero& aldric = hero(1, 500);
    aldric.hp = 100;
    aldric.skill(2);
    run(1500);
    // Two heals of 9 so far, and the first rage is still running when the second is cast.
    EXPECT_EQ(aldric.hp, 118);
    aldric.skill(2);
    // Two casts still divide the cooldown by 1.5 only once.
    EXPECT_DOUBLE_EQ(aldric.attackcd(), 0.85 / 1.5);
    EXPECT_EQ(aldric.canBeated(), catalog::CanBeated::No);
    run(6000);
    // The second cast starts a new run of five heals and drops the three that the first had left.
    EXPECT_EQ(aldric.hp, 118 + 5 * 9);
    EXPECT_EQ(aldric.attackcd(), 0.85);
    EXPECT_EQ(aldric.canBeated(), catalog::CanBeated::Yes);
}

TEST(HeroSkills, ThePulseHealsAndTheWardShieldsOnlyTheCastersUnits) {
    for (const Side side : {Side::Player, Side::Enemy}) {
        Field field;
        Hero& borgrim = field.hero(3, 1000, side, 1);
        Dummy& ally = field.dummy(side, 1050);
        Dummy& foe = field.dummy(opposite(side), borgrim.pointAhead(-100).x);
        ally.hp -= 100;
        castOnly(field, borgrim, 2);
        EXPECT_EQ(ally.hp, ally.maxHp() - 85);

        // castOnly left the caster in Stun, so it has to stand again before it can cast.
        borgrim.playAction(Action::Stand);
        borgrim.skill(3);
        field.runUntil([&] { return ally.damageFactor() < 0; });
        borgrim.playAction(Action::Stun);
        // The blow would kill an unshielded hero many times over, so surviving it shows that the
        // ward covers the caster too.
        slay(borgrim);
        EXPECT_FALSE(borgrim.isDead());
        EXPECT_EQ(foe.damageFactor(), 1);
        // The full ward lasts 2 seconds on the ally, after which a factor of 0.9 remains.
        EXPECT_NEAR(field.runUntil([&] { return ally.damageFactor() == 0.9; }).value(), 2000, twoFrames);
    }
}

TEST_F(Heroes, AReelingHeroNeitherCastsNorWalksAndACastingOneDoesNotReel) {
    Hero& aldric = hero(1, 500);
    aldric.stun(1);
    aldric.goRight();
    EXPECT_FALSE(aldric.skill(1));
    EXPECT_FALSE(battle.isHeroInControl);

    run(1100);
    EXPECT_TRUE(aldric.skill(1));
    // The hero has 200 hp, so this leaves 59. The blow carries a stun, which must not break off
    // the skill.
    aldric.damaged({.amount = 141, .impact = {Impact::State::Stun, 1}});
    EXPECT_TRUE(aldric.isIn(Action::Skill1));
    run(3000);
    EXPECT_EQ(timesShown("hero1dyingBubble"), 1);
}

TEST_F(Heroes, SteeringOverridesAutoRunAndStopsAtTheLimits) {
    Hero& aldric = hero(1, 500);
    aldric.limits = {300, 2000};
    aldric.isAuto = true;
    aldric.goLeft();
    run(2000);
    EXPECT_EQ(aldric.x, 300);
    aldric.releaseControl();
    run(100);
    // A positive velocity is a run to the right: once released, the hero runs by itself again,
    // away from where it was steered.
    EXPECT_EQ(velocityOf(aldric), 300);

    aldric.isAuto = false;
    aldric.goLeft();
    aldric.releaseControl();
    EXPECT_TRUE(aldric.isIn(Action::Stand));
    // Standing still, the hero goes on facing the way it was last steered.
    EXPECT_EQ(aldric.image.xScale, -1);
}

TEST_F(Heroes, AnNpcCastsItsSkillsInTurnAtEverySixthAttack) {
    Hero& wrenna = hero(2, 250);
    wrenna.isNPC = true;
    dummy(Side::Enemy, 750);
    std::string moves;
    wrenna.image.onStart = [&](int) {
        const std::string_view animation = wrenna.image.currentAnimation(0);
        // Writes "a" for an attack and the number for a skill, as "skill2" without its first five
        // letters is "2". Other animations add nothing.
        moves += animation.starts_with("attack") ? "a" : animation.starts_with("skill") ? animation.substr(5) : "";
    };
    runUntil([&] { return moves.size() == 24; });
    EXPECT_EQ(moves, "aaaaa1aaaaa2aaaaa3aaaaa1");
}

TEST_F(Heroes, AnAllyFadesAwayButTheMainHerosDeathLosesTheBattle) {
    const Handle ally = createHero(battle, *catalog.heroList.getNPCHeroInfo("hero1_1"), 400, wholeField);
    ally->isNPC = true;
    const Handle main = hero(2, 500);
    slay(*ally);
    // A dead ally is removed from the field, so its handle turns false, whereas the main hero's is
    // still good 8 seconds after its death.
    EXPECT_TRUE(runUntil([&] { return !ally; }, 4000));
    EXPECT_FALSE(battle.isGameOver());

    slay(*main);
    run(8000);
    EXPECT_EQ(battle.isGameOver(), Outcome::Lose);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->image.timeScale, 0.5);
    EXPECT_FALSE(battle.getFirstSoldier());
}

TEST(Execution, ThePromptNeedsAWeakVictimAndAHeroAtTheRightDistance) {
    // Type, distance, hp and whether the prompt is offered. The boss has 2000 hp, so 800 is
    // exactly 40 percent and 801 is just too much. Hero 1 is refused both too near, at 20, and too
    // far, at 540, while hero 2 needs more room than 200.
    const std::tuple<int, double, double, bool> cases[] = {
        {1, 100, 800, true},  {1, 100, 801, false}, {1, 20, 800, false},
        {1, 540, 800, false}, {2, 200, 800, false}, {2, 300, 800, true},
    };
    for (const auto& [type, distance, hp, isOffered] : cases) {
        Field field;
        Hero& hero = field.hero(type, 1000 - distance);
        Unit& boss = field.enemy("boss1", 1000);
        boss.hp = hp;
        field.engine.step();
        ASSERT_EQ(static_cast<bool>(boss.executeGuidance), isOffered) << type << " at " << distance;
        hero.stun(1);
        field.engine.step();
        // The prompt may be gone or merely hidden while the hero reels; both count.
        EXPECT_FALSE(boss.executeGuidance && boss.executeGuidance->isVisible);
    }
}

TEST(Execution, ATapFreezesTheFieldUntilTheHeroHasSlainTheVictim) {
    for (int type = 1; type <= catalog::heroCount; ++type) {
        SCOPED_TRACE(type);
        Field field;
        Hero& hero = field.hero(type, 400);
        Unit& bystander = field.soldier("soldier1", 0);
        const Handle boss = field.enemy(type == 1 ? "boss1_level300" : "boss1", 920);
        boss->hp = boss->maxHp() * 0.4;
        field.run(100);
        // Stands in for the player's tap on the prompt. The boss is 520 away with 40 percent of
        // its hp, so the prompt is there to be touched.
        boss->executeGuidance->mainPoint.onTouch({});
        field.run(100);
        EXPECT_TRUE(bystander.isIn(Action::Stand));
        EXPECT_FALSE(boss->executeGuidance);

        ASSERT_TRUE(field.runUntil([&] { return boss->isDead(); }, 6000));
        // Heroes 1 and 3 must end up close to the victim, while 2 and 4 may strike from farther
        // off.
        EXPECT_LT(boss->x - hero.x, type % 2 == 1 ? 260 : 500);
        EXPECT_FALSE(field.battle.allRoleStand());
        field.run(5000);
        EXPECT_EQ(field.timesShown("thaw"), 1);
        EXPECT_TRUE(bystander.isIn(Action::Run));
    }
}

TEST_F(Heroes, AVictimThatSurvivesItsExecutionEndsTheFreezeToo) {
    hero(3, 400);
    Unit& boss = enemy("boss3_level300", 700);
    // Started directly, so the boss needs neither low health nor a prompt. It has more than the
    // 9999 hp that the execution takes.
    battle.beginExecution(boss);
    EXPECT_TRUE(runUntil([&] { return !battle.allRoleStand(); }, 6000));
    EXPECT_EQ(boss.hp, boss.maxHp() - 9999);
}

TEST_F(Bosses, Boss1ShootsTwiceThenCallsAPillarThatOutlivesIt) {
    Unit& boss = plain(enemy("boss1", 1500));
    EXPECT_EQ(boss.hp, 2000);
    EXPECT_FALSE(boss.bloodbar->find("levelNum"));
    Dummy& target = dummy(Side::Player, 1100);
    runUntil([&] { return boss.image.currentAnimation(0) == "skill"; });
    EXPECT_THAT(target.damage, ElementsAre(18, 18));
    EXPECT_NEAR(target.times[1] - target.times[0], 1800, twoFrames);

    const std::vector<Dummy*> row = crowd(Side::Player, 1000, 100, 5);
    run(900);
    slay(boss);
    run(4000);
    // Which dummy the pillar reaches is left open, so the one with the most hits is taken.
    const Dummy& struck = *std::ranges::max(row, {}, [](const Dummy* each) { return each->damage.size(); });
    ASSERT_EQ(struck.damage, std::vector<double>(8, 6));
    // Eight hits have seven gaps of 300 ms between them.
    EXPECT_NEAR(struck.times[7] - struck.times[0], 7 * 300, twoFrames);
}

TEST_F(Bosses, Boss1ReArmsInHalfTheTimeBelowHalfHealthAndCanBeDisarmedByAScript) {
    auto& boss = dynamic_cast<Boss1&>(plain(enemy("boss1", 1500)));
    // Just below half of its 2000 hp. The gap between shots then falls from 1800 ms to 900.
    boss.hp = 999;
    boss.noSkillDamage = true;
    const std::vector<Dummy*> row = crowd(Side::Player, 1100, -100, 2);
    run(8000);
    EXPECT_NEAR(row[0]->times[1] - row[0]->times[0], 900, twoFrames);
    // The shots do 18 and the pillar 6, so a list of nothing but 18 shows that the skill did no
    // damage.
    EXPECT_THAT(damageTo(row), Each(18));
}

TEST_F(Bosses, Boss2DashesFromAfarAndBoss3StrikesAFarLaneAtItsThirdAttack) {
    plain(enemy("boss2", 2300));
    Dummy& charged = dummy(Side::Player, 1780);
    plain(enemy("boss3", 1000));
    dummy(Side::Player, 850);
    const std::vector<Dummy*> rear = crowd(Side::Player, 400, 100, 4);
    run(7000);
    // With at, a missing hit throws instead of reading past the end.
    EXPECT_EQ(charged.hits.at(0).impact.state, Impact::State::Stun);
    EXPECT_EQ(charged.hits.at(1).impact.state, Impact::State::Beated2);
    EXPECT_EQ(timesShown("bubble_boss2skill_3"), 1);
    EXPECT_THAT(damageTo(rear), testing::AllOf(Each(3), SizeIs(testing::Ge(5))));
}

} // namespace
} // namespace torvane::battle
