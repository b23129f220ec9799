/*
 * Builds the two sides of each PvP battle out of the mirror and an opponent's record. The own side
 * is looked up by team type, and the enemy's comes from the team that the server sent, with the
 * hero, soldiers and castle levels that the mode calls for. The functions only read their input
 * and return finished parameters, so a battle can be prepared before the request that starts it is
 * answered. The drill turns the same own defence into an enemy that comes in waves.
 */
#include "screens/pvp/PvpBattle.h"

#include <cmath>

#include "catalog/Teams.h"
#include "catalog/UnitId.h"
#include "client/ServerData.h"

namespace torvane {

namespace {

using protocol::Opponent;
using protocol::Team;
using protocol::TeamType;

constexpr int mineCastleLevel = 10;
constexpr int drillSpacing = 100;

// A mode without a saved team gives an empty one. The battle then has no soldiers on that side,
// and `heroOf` falls back to the first hero.
Team teamOf(const ServerData& mirror, TeamType type) {
    const auto found = mirror.teams.find(type);
    return found == mirror.teams.end() ? Team() : found->second;
}

PlayerData ownSide(const ServerData& mirror, TeamType type) {
    const Team team = teamOf(mirror, type);
    PlayerData side{.hero = catalog::heroName(heroOf(mirror, team).heroType)};
    for (const protocol::Squad& squad : team.teamList) {
        side.soldiers.push_back(catalog::getPlayer(squad.soldierList));
    }
    return side;
}

// Fills only what the arena and the expedition share. The player id, the section and the castle
// levels are left to the callers.
EnemyPlayerData enemySide(const Opponent& opponent, const Team& team) {
    EnemyPlayerData side{.hero = catalog::getHero(opponent.hero, opponent.heroEquipment.items),
                         .against = {.name = opponent.accountgeneral.name},
                         .baseData = catalog::CastleLevels()};
    for (const protocol::Squad& squad : team.teamList) {
        side.soldiers.push_back(catalog::getEnemy(squad.soldierList));
    }
    return side;
}

// Equipment types are counted from 1 up to and including the last. A type for which the hero has
// no slot adds nothing.
std::vector<catalog::EquippedPiece> wornBy(const protocol::EquipmentGrid& grid, int heroType) {
    std::vector<catalog::EquippedPiece> worn;
    for (int type = 1; type <= protocol::equipmentTypeCount; ++type) {
        if (const protocol::EquipmentSlot* slot = grid.slot(heroType, type)) {
            std::ranges::copy(catalog::equippedPieces(slot->items), std::back_inserter(worn));
        }
    }
    return worn;
}

} // namespace

BattleParams arenaBattle(const ServerData& mirror, const Opponent& opponent) {
    EnemyPlayerData enemy = enemySide(opponent, opponent.defendTeam);
    enemy.against.playerId = opponent.playerId;
    // Replaces the default levels as a whole, unlike the expedition, which overwrites them one by
    // one.
    enemy.baseData = catalog::CastleLevels(opponent.accountgeneral.castleBaseList);
    return {.map = catalog::arenaMap, .playerData = ownSide(mirror, TeamType::DefendTeam), .enemyPlayerData = enemy};
}

BattleParams expeditionBattle(const ServerData& mirror, const Opponent& opponent, int section) {
    EnemyPlayerData enemy = enemySide(opponent, opponent.team);
    enemy.section = section;
    // A skill that the opponent's list does not name keeps the level of a default `CastleLevels`.
    for (const protocol::CastleEntry& entry : opponent.accountgeneral.castleBaseList) {
        enemy.baseData.set(static_cast<catalog::CastleSkill>(entry.type), entry.level);
    }
    return {.map = catalog::expeditionMap,
            .playerData = ownSide(mirror, TeamType::ExpeditionTeam),
            .enemyPlayerData = enemy};
}

// Both sides fight without a hero and with a single squad, which the mineral team holds in its own
// `soldierList` and not in `teamList`. The castle has the same fixed level whoever owns the mine.
BattleParams mineBattle(const ServerData& mirror, const Opponent& opponent) {
    const protocol::General& owner = opponent.accountgeneral;
    const PlayerData own{.soldiers = {catalog::getPlayer(teamOf(mirror, TeamType::MineralTeam).soldierList)}};
    const EnemyPlayerData enemy{.soldiers = {catalog::getEnemy(opponent.team.soldierList)},
                                .against = {.name = owner.name,
                                            .playerId = owner.playerId,
                                            .coins = static_cast<int>(std::ceil(opponent.huntCoins)),
                                            .diamond = owner.mineralsDiamond},
                                .baseData = catalog::CastleLevels(mineCastleLevel)};
    return {.map = catalog::mineMap, .playerData = own, .enemyPlayerData = enemy};
}

// Works on the defence team as it is in the mirror, so hero, equipment and castle levels are the
// player's present ones. The soldiers go into `waves` and not into `soldiers`, as in the other
// battles.
EnemyPlayerData drillSetUp(const ServerData& mirror) {
    const Team team = teamOf(mirror, TeamType::DefendTeam);
    const protocol::HeroProgress& hero = heroOf(mirror, team);
    EnemyPlayerData enemy{.hero = catalog::HeroPreset{catalog::heroName(hero.heroType), hero.level, hero.skillLevels,
                                                      wornBy(mirror.equipment, hero.heroType)},
                          .baseData = catalog::CastleLevels(mirror.general.castleBaseList)};
    for (const protocol::Squad& squad : team.teamList) {
        catalog::SpawnList& wave = enemy.waves.emplace_back();
        // Starts again for each wave. Its soldiers stand at 100, 200, 300 and so on, in the order
        // of the squad.
        int distance = 0;
        for (const protocol::TeamSoldier& soldier : squad.soldierList) {
            distance += drillSpacing;
            wave.push_back(
                {catalog::UnitId{"monsterS" + std::to_string(soldier.type), soldier.level}.text(), distance});
        }
    }
    return enemy;
}

// The id may be absent, or name a hero that the roster does not hold; both lead to the first hero.
// The roster must not be empty, since `at(0)` has nothing to fall back on. The result is a
// reference, so `progress` has to outlive its use.
const protocol::HeroProgress& heroOf(const protocol::Progress& progress, const Team& team) {
    const protocol::HeroProgress* named = team.heroIds.empty() ? nullptr : progress.heroWithId(team.heroIds.front());
    return named ? *named : progress.heroes.at(0);
}

} // namespace torvane
