/*
 * Builds one fixed pair of teams, three rows of soldiers a side, and cuts both down to a single
 * row without heroes when the map is the mine.
 */
#include "dev/driver/SampleBattles.h"

namespace torvane::dev {

BattleParams samplePvpBattle(catalog::MapId map) {
    PlayerData own{.hero = "hero1",
                   .soldiers = {{"soldier1_level12", "soldier8_level12", "soldier2_level12"},
                                {"soldier7_level12", "soldier2_level12"},
                                {"soldier3_level12"}}};
    EnemyPlayerData rival{
        .hero = catalog::HeroPreset{"hero3", 10, catalog::SkillLevels{10, 10, 0, 0},
                                    std::vector<catalog::EquippedPiece>(), 1},
        .soldiers = {{"monsterS1_level10_soul1", "monsterS7_level10_soul1", "monsterS12_level10_soul0"},
                     {"monsterS3_level10_soul2", "monsterS2_level10_soul1"},
                     {"monsterS1_level10_soul1"}},
        .against = {.name = "Morwen"},
        .section = 1,
        .baseData = catalog::CastleLevels(5)};
    // The new value copies own.soldiers.front() before the assignment replaces own. As it names no
    // hero, the hero goes back to its default.
    if (map == catalog::mineMap) {
        own = {.soldiers = {own.soldiers.front()}};
        rival.hero.reset();
        rival.soldiers.resize(1);
    }
    return {.map = map, .playerData = own, .enemyPlayerData = rival};
}

} // namespace torvane::dev
