/*
 * Feeds wave scripts to a battle and checks which units are called for, in which order and when.
 * The two callbacks given to the waves write each call into `spawns`, with "own " before the
 * player's reinforcements, and tests of timing compare that list with its times. The test of event
 * triggers causes kills and damage instead, and collects the names in between with takeSpawned.
 */
#include "battle/Fight.h"

namespace torvane::battle {
namespace {

using catalog::TriggerKind;
using testing::Pair;

// Since other names are recorded but put nobody on the field, the field counts as clear unless a
// test uses "monster1" or places units itself.
struct WavesTest : Fight {
    /// Each spawn with its time in tenths of a second. Only "monster1" is really made.
    std::vector<std::pair<std::string, long>> spawns;

    void start(const catalog::WaveScript& script) {
        const auto recorder = [this](std::string prefix) {
            return [this, prefix](const catalog::SpawnEntry& entry) {
                // Rounded to tenths, so a delay of a frame or two seldom shows: 2000 ms becomes
                // 20.
                spawns.emplace_back(prefix + entry.unit, std::lround(engine.timeMs() / 100));
                if (entry.unit == "monster1") {
                    enemy(entry.unit, 2000);
                }
            };
        };
        battle.waves.initMapMonster(script, recorder(""), recorder("own "));
    }

    // The name also serves as the unit of the only wave, so a recorded spawn tells which trigger
    // fired.
    static catalog::WaveTrigger trigger(TriggerKind kind, const std::string& name) {
        catalog::WaveTrigger made;
        made.kind = kind;
        made.name = name;
        made.waves = {{.list = {{name, 0}}}};
        return made;
    }

    std::vector<std::string> takeSpawned() {
        // Gives a trigger time to spawn its wave; the list is then emptied, so the next call sees
        // only what is new.
        run(200);
        std::vector<std::string> names;
        for (const auto& spawn : std::exchange(spawns, {})) {
            names.push_back(spawn.first);
        }
        return names;
    }
};

TEST_F(WavesTest, AClearFieldBringsTheNextWaveEarlyAndALoopRepeatsTheLast) {
    start(
        {{.waves = {{.list = {{"a", 0}, {"b", 0}, {"c", 600}}, .speed = 300, .a = 3000, .b = 9500, .showPrompt = true},
                    {.list = {{"d", 0}}, .a = 1000}},
          .loop = true}});
    run(4500);
    // "c" has 600 to cover at a speed of 300, which is 2 s. The last wave then repeats until the
    // run ends.
    EXPECT_THAT(spawns, ElementsAre(Pair("a", 1), Pair("b", 1), Pair("c", 20), Pair("d", 32), Pair("d", 43)));
    EXPECT_EQ(timesShown("dialog_newMonsters"), 1);
}

TEST_F(WavesTest, ALivingEnemyHoldsTheNextWaveUntilItsDeadline) {
    start({{.waves = {{.list = {{"monster1", 0}}, .a = 3000, .b = 9500}, {.list = {{"next", 0}}}}}});
    run(60'000);
    // The timing values are those of the test above, where the next wave came at 3.2 s; here the
    // living monster holds it back until 9.6 s.
    EXPECT_THAT(spawns, ElementsAre(Pair("monster1", 1), Pair("next", 96)));
}

TEST_F(WavesTest, AWaveStillSpawningAtItsDeadlineWaitsForAClearFieldOrEndsTheReinforcements) {
    const catalog::WaveChain chain{
        .waves = {{.list = {{"late", 400}}, .a = 5000, .b = 1000, .interval = 1000}, {.list = {{"next", 0}}}}};
    start({chain, chain});
    run(20'000);
    // The same chain is given to both sides. The enemy's goes on with "next", while "own next"
    // never comes.
    EXPECT_THAT(spawns, ElementsAre(Pair("late", 20), Pair("own late", 20), Pair("next", 52)));
}

TEST_F(WavesTest, TimedReinforcementsRepeatAndWaitOutAPause) {
    catalog::WaveScript script;
    script.specialEvent = {trigger(TriggerKind::GameTime, "help"), trigger(TriggerKind::GameTime, "late"),
                           trigger(TriggerKind::GameTime, "early")};
    script.specialEvent[0].seconds = 26;
    script.specialEvent[0].isSoldier = script.specialEvent[0].loop = true;
    script.specialEvent[0].waves[0].interval = 7000;
    script.specialEvent[1].seconds = 90;
    script.specialEvent[2].seconds = 60;
    start(script);
    run(1000);
    battle.pause();
    run(10'000);
    battle.resume();
    run(35'000);
    // 26 s of battle time and the 10 s of the pause make 36 s on the engine's clock; the repeat
    // follows 7 s later.
    EXPECT_THAT(spawns, ElementsAre(Pair("own help", 361), Pair("own help", 431)));
    // Sorted by time although 90 was added first, and without the 26 of the player's own
    // reinforcement.
    EXPECT_THAT(battle.waves.getDefendModeWaveTimeTable(), ElementsAre(60, 90));
}

TEST_F(WavesTest, EachTriggerFiresOnceOnItsOwnEvent) {
    catalog::WaveScript script;
    const auto add = [&](TriggerKind kind, const std::string& name, int countOrNumber = 0, double share = 0) {
        catalog::WaveTrigger& added = script.specialEvent.emplace_back(trigger(kind, name));
        // Each kind of trigger looks at the figure that concerns it, so the same value can go into
        // both.
        added.count = added.number = countOrNumber;
        added.share = share;
    };
    add(TriggerKind::MonsterKill, "second kill", 2);
    add(TriggerKind::TowerHp, "tower 2 hurt", 2, 0.5);
    add(TriggerKind::TowerDestroy, "tower fell", 1);
    add(TriggerKind::BaseHp, "castle hurt", 0, 0.5);
    add(TriggerKind::BaseDestroy, "castle fell");
    add(TriggerKind::BossHp, "boss hurt", 1, 0.5);
    add(TriggerKind::BossKill, "boss fell", 1);
    script.specialEvent.back().showPrompt = true;
    start(script);
    Role* towers[] = {createTower(battle, "towerEnemy_normal", 1500), createTower(battle, "towerEnemy_normal", 1800)};
    Role& castle = *createHome(battle, "baseEnemy", 2400);
    Role& boss = enemy("boss1", 2000);

    // Everything here stays just short of a trigger: one kill of two, a fallen soldier that must
    // not count, heavy damage to tower 1 where tower 2 is watched, and hits that end shortly
    // before the half.
    slay(enemy("monster2", 2000));
    slay(soldier("soldier1", 0));
    towers[0]->damaged({150});
    towers[1]->damaged({99});
    castle.damaged({119});
    boss.damaged({999});
    EXPECT_THAT(takeSpawned(), IsEmpty());

    // The first pass or the second crosses the marks; whatever comes after that must not fire the
    // same trigger again.
    for (int twice = 0; twice < 2; ++twice) {
        slay(enemy("monster2", 2000));
        for (Role* role : {towers[1], &castle, &boss}) {
            role->damaged({1});
        }
    }
    EXPECT_THAT(takeSpawned(), ElementsAre("second kill", "tower 2 hurt", "castle hurt", "boss hurt"));

    for (Role* role : {towers[0], towers[1], &castle, &boss}) {
        slay(*role);
    }
    // The second tower falls as well, but its fall has no trigger and adds nothing.
    EXPECT_THAT(takeSpawned(), ElementsAre("tower fell", "castle fell", "boss fell"));
    EXPECT_EQ(timesShown("dialog_newEvent"), 1);
}

} // namespace
} // namespace torvane::battle
