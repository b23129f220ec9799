/*
 * Tests how battle events move missions between Open, Hold, Completed and Failed, and when that
 * ends the battle. A mission list is set first, then units are created, hurt or slain, or a
 * mission is told directly through setMissionState, and the states are read back in list order.
 * Hold marks a mission that is kept as long as nothing breaks it, and Open one that is still to be
 * earned. The later tests add the clock, the main mission that decides the battle and the messages
 * shown.
 */
#include "battle/Fight.h"

namespace torvane::battle {
namespace {

using enum catalog::MissionKind;
using Progress = MissionState::Progress;

struct MissionsTest : Fight {
    void init(const std::vector<catalog::Mission>& list) { battle.missions.initMissions(list); }

    std::vector<Progress> progressOfAll() const {
        std::vector<Progress> all;
        for (const MissionState& state : battle.missions.getMissionInfo()) {
            all.push_back(state.isComplete);
        }
        return all;
    }
};

TEST(Missions, EachKindIsDecidedByItsOwnEventAndNotByANearMiss) {
    using Event = std::function<void(Field&)>;
    // The near miss must leave the mission undecided, and the decisive event, which follows in the
    // same battle, must settle it.
    struct Case {
        catalog::Mission mission;
        Event nearMiss;
        Event decisive;
        Progress outcome;
    };
    // Ids that begin with "soldier" make a unit of the player, all others an enemy. The unit is
    // created only when the event runs, in the field given to it.
    const auto kill = [](std::string id, bool isMagic = false) -> Event {
        return
            [=](Field& field) { slay(id.starts_with("soldier") ? field.soldier(id, 0) : field.enemy(id, 0), isMagic); };
    };
    // Each call builds a new tower, so damage does not add up between the near miss and the
    // decisive event: 100 and then 101 hit two different towers.
    const auto hitTower = [](std::string id, double amount) -> Event {
        return [=](Field& field) { createTower(field.battle, id, 0)->damaged({amount}); };
    };
    const auto hitHome = [](std::string id, double amount) -> Event {
        return [=](Field& field) { createHome(field.battle, id, 0)->damaged({amount}); };
    };
    // An amount of 0 serves just to bring the hero into the battle.
    const auto hitHero = [](int type, double amount) -> Event {
        return [=](Field& field) { field.hero(type, 0).damaged({amount}); };
    };
    const auto train = [](std::string name) -> Event { return [=](Field& field) { field.soldier(name, 0); }; };
    const Event enemyTowerFalls = hitTower("towerEnemy_normal", 200);
    const Event enemyCastleFalls = hitHome("baseEnemy", 240);
    // Waits past the limit of 5 seconds that the timed tower mission is given.
    const Event lateTowerFalls = [&](Field& field) {
        field.run(5100);
        enemyTowerFalls(field);
    };
    const Event barrierFalls = [](Field& field) { slay(createBarrier(field.battle, "barrierEnemy", 0)); };
    const Event magicIsSpent = [](Field& field) { field.battle.missions.setMissionState(NoMagic); };

    // The share missions hold at exactly their share and fail just below it: a tower of 200 hp may
    // lose 100 at a fraction of 0.5 but not 101, and a hero of 200 may lose 140 at 0.3 but not
    // 141. Loss missions fail as soon as the count is reached, and a fallen tower of the player
    // counts as a loss, so one soldier and one tower make 2. For DestroyTowersInTime the first
    // event is no miss but the first of the two towers needed.
    const Case cases[] = {
        {{DestroyEnemyBase}, enemyTowerFalls, enemyCastleFalls, Progress::Completed},
        {{DestroyTowersMission}, enemyTowerFalls, enemyCastleFalls, Progress::Completed},
        {{TrainSoldiers, "soldier7", 1}, train("soldier1"), train("soldier7"), Progress::Completed},
        {{ControlThelossOfCertainSoledier, "soldier2", 1}, kill("soldier1"), kill("soldier2"), Progress::Failed},
        {{ControlThelossOfSolediers, "", 2}, kill("soldier1"), hitTower("tower", 200), Progress::Failed},
        {{KillWithMagic, "", 1}, kill("monster1"), kill("monster1", true), Progress::Completed},
        {{NoMagic}, kill("monster1", true), magicIsSpent, Progress::Failed},
        {{CompleteWithCertainHero, "hero2"}, hitHero(2, 0), hitHero(1, 0), Progress::Failed},
        {{.kind = ControlTowerHPRemain, .fraction = 0.5},
         hitTower("tower", 100),
         hitTower("tower", 101),
         Progress::Failed},
        {{.kind = ControlTowerHPRemain, .fraction = 0.5},
         hitTower("towerEnemy_normal", 150),
         hitTower("tower", 150),
         Progress::Failed},
        {{NoTowerDestroyed}, enemyTowerFalls, hitTower("tower", 200), Progress::Failed},
        {{.kind = ControlBaseHPRemain, .fraction = 0.1}, hitHome("base", 450), hitHome("base", 451), Progress::Failed},
        {{HeroNotDefeated}, hitHero(1, 199), hitHero(1, 200), Progress::Failed},
        {{.kind = ControlHeroHPRemain, .fraction = 0.3}, hitHero(1, 140), hitHero(1, 141), Progress::Failed},
        {{DestroyTowers, "", 1}, hitTower("tower", 200), enemyTowerFalls, Progress::Completed},
        {{DestroyTowersInTime, "", 2, 5}, enemyTowerFalls, enemyTowerFalls, Progress::Completed},
        {{DestroyTowersInTime, "", 2, 5}, enemyTowerFalls, lateTowerFalls, Progress::Failed},
        {{KillEnemies, "", 1}, kill("boss1"), kill("monster1"), Progress::Completed},
        {{KillThemAll, "", 1}, barrierFalls, kill("boss1"), Progress::Completed},
        {{KillBosses, "", 1}, kill("monster106"), kill("monster29"), Progress::Completed},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(nameOf(each.mission.kind));
        Field field;
        field.battle.missions.initMissions({each.mission});
        const MissionState& state = field.battle.missions.getMissionInfo().front();
        each.nearMiss(field);
        // A mission that can only be broken is on Hold until then. DestroyTowersInTime can fail
        // too, but has to be earned, so it is Open.
        EXPECT_EQ(state.isComplete, each.outcome == Progress::Failed && each.mission.kind != DestroyTowersInTime
                                        ? Progress::Hold
                                        : Progress::Open);
        each.decisive(field);
        EXPECT_EQ(state.isComplete, each.outcome);
        // None of these missions is marked as the main one, so completing them does not win the
        // battle; DestroyTowersMission wins it even without the mark.
        EXPECT_EQ(field.battle.isGameOver() == Outcome::Win, each.mission.kind == DestroyTowersMission);
    }
}

TEST(Missions, AKillingBlowIsJudgedByTheFallAndNotByTheShareOfHp) {
    struct Case {
        catalog::MissionKind share;
        catalog::MissionKind fall;
        std::function<Role&(Field&)> make;
    };
    const Case cases[] = {
        {ControlTowerHPRemain, NoTowerDestroyed,
         [](Field& field) -> Role& { return *createTower(field.battle, "tower", 0); }},
        {ControlHeroHPRemain, HeroNotDefeated, [](Field& field) -> Role& { return field.hero(1, 0); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(nameOf(each.share));
        for (const bool isWoundedFirst : {false, true}) {
            Field field;
            field.battle.missions.initMissions({{.kind = each.share, .fraction = 0.5}, {each.fall}});
            Role& role = each.make(field);
            // Losing 60 percent leaves 40, below the required half, so the share mission has
            // already failed before the killing blow. Without the wound, the blow from full health
            // must leave it on Hold.
            if (isWoundedFirst) {
                role.damaged({0.6 * role.maxHp()});
            }
            slay(role);
            const auto& states = field.battle.missions.getMissionInfo();
            EXPECT_EQ(states.at(0).isComplete, isWoundedFirst ? Progress::Failed : Progress::Hold);
            EXPECT_EQ(states.at(1).isComplete, Progress::Failed);
        }
    }
}

TEST_F(MissionsTest, AKindListedTwiceIsJudgedTwiceAndPausesDoNotCount) {
    init({{.kind = DestroyEnemyBase, .isMainMission = true},
          {.kind = CompleteInTime, .seconds = 120},
          {.kind = CompleteInTime, .seconds = 90}});
    // The battle's clock stands at 100 seconds, past the limit of 90 but within 120. If the 30
    // seconds of pause counted, it would be 130 and both would fail.
    run(100'000);
    battle.pause();
    run(30'000);
    battle.resume();
    // Completing the main mission ends the battle, which is when the time limits are judged.
    battle.missions.setMissionState(DestroyEnemyBase);

    EXPECT_THAT(progressOfAll(), ElementsAre(Progress::Completed, Progress::Completed, Progress::Failed));
    EXPECT_EQ(battle.missions.stars(), 2);
    EXPECT_EQ(battle.isGameOver(), Outcome::Win);
}

TEST_F(MissionsTest, AHoldOutIsWonThirteenSecondsAfterItsCountdown) {
    init({{.kind = DefendInTime, .seconds = 75, .isMainMission = true}});
    // The countdown of 75 seconds and 13 more make 88. If the win never came, value would throw.
    EXPECT_NEAR(runUntil([&] { return battle.isGameOver() == Outcome::Win; }, 100'000).value(), 88'000, twoFrames);
}

TEST_F(MissionsTest, AHoldOutThatWasLostStaysLost) {
    init({{.kind = DefendInTime, .seconds = 1, .isMainMission = true}});
    battle.endGame(Outcome::Lose);
    // The win would be due after 1 + 13 = 14 seconds, so this runs past it.
    run(15'000);
    EXPECT_THAT(progressOfAll(), ElementsAre(Progress::Open));
    EXPECT_EQ(battle.isGameOver(), Outcome::Lose);
}

TEST_F(MissionsTest, AKillMissionDoneInTimeIsAnnounced) {
    init({{KillEnemies, "", 2}, {.kind = CompleteInTime, .seconds = 60}});
    battle.missions.setMissionState(KillEnemies);
    battle.missions.setMissionState(KillEnemies);
    // Exactly one message: the first of the two kills announces nothing.
    EXPECT_THAT(shown, ElementsAre("Done in time: Slay 2 enemies"));
}

TEST_F(MissionsTest, OnlyTheLastBossDiesInSlowMotionAndEachDiesOnce) {
    init({{.kind = KillBosses, .count = 2, .isMainMission = true}});
    Unit& first = enemy("boss2", 1000);
    Unit& last = enemy("boss3", 1200);
    slay(first);
    // Slaying the same boss again must not count, or the two kills asked for would be reached
    // here.
    slay(first);
    EXPECT_FALSE(battle.isGameOver());
    EXPECT_EQ(timesShown("camera"), 0);

    slay(last);
    EXPECT_EQ(battle.isGameOver(), Outcome::Win);
    EXPECT_EQ(timesShown("camera"), 1);
    EXPECT_EQ(last.image.timeScale, 0.5);
}

} // namespace
} // namespace torvane::battle
