/*
 * Builds whole player records from the realm's tables. newPlayer makes the bare record, with an
 * entry for every hero, soldier and castle skill; growUp then raises that record to a given level
 * by filling in those same entries, so it must run on a record that newPlayer has made.
 * ensureRivals puts the two together for each name in the rival table and saves the results.
 * Random choices come from the realm's generator.
 */
#include "server/Newcomers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "catalog/GameData.h"
#include "server/Campaign.h"
#include "server/GeneralUpdate.h"
#include "server/Gifts.h"
#include "server/PassingTime.h"
#include "server/Roster.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr int squadCount = 3;
constexpr size_t squadSize = 4;

/// Beyond the id of any account.
constexpr Id firstRivalId = 900'000'000;

// The pace of an ordinary player: the levels that it takes to gain one more of each.
constexpr int levelsPerHero = 10;
constexpr int levelsPerSoldier = 3;
constexpr int levelsPerSoulLevel = 8;
constexpr int levelsPerQuality = 10;
constexpr int tutorialSoldiers = 3;

// Lists every type from the start, with level 1 for the first hero and soldier and level 0 for the
// rest. growUp looks entries up and never adds them, so a type left out here could not be grown
// later.
void addRoster(Player& player) {
    for (int type = 1; type <= heroCount; ++type) {
        // Player 7 gets heroes 71, 72, 73 and so on. The ids of neighbouring players stay apart
        // only while there are at most ten hero types.
        player.heroes.push_back({.id = player.id() * 10 + type, .heroType = type, .level = type == 1});
        openSkills(player.heroes.back());
    }
    for (int type = 1; type <= catalog::soldierCount; ++type) {
        player.soldiers.soldierList.push_back({.type = type, .level = type == 1});
    }
    for (int type = 1; type <= castleSkillCount; ++type) {
        player.general.castleBaseList.push_back({.type = type});
    }
    // An empty list still has to yield the full grid, because growHero writes into its pieces.
    player.equipment = serverEquipmentToLocal({}, player.general);
    for (const TeamType type : {TeamType::Team, TeamType::AttackTeam, TeamType::ExpeditionTeam, TeamType::DefendTeam}) {
        player.team(type).heroIds = {player.heroes.front().id};
    }
    for (int number = 1; number <= squadCount; ++number) {
        player.team(TeamType::DefendTeam).teamList.push_back({.teamNumber = number});
        player.team(TeamType::ExpeditionTeam).teamList.push_back({.teamNumber = number});
    }
    player.team(TeamType::Team).soldierList = {{.type = 1, .level = 1}};
}

// Level 20 gives soul level 1 + 20 / 8 = 3, skills 20, 10, 6 and 5, and equipment of quality 1 +
// 20 / 10 = 3 at level 10. The grid must hold a piece of the resulting quality for each equipment
// type, which sets an upper bound on unitLevel.
void growHero(Player& player, HeroProgress& hero, int unitLevel) {
    hero.level = unitLevel;
    hero.soulLevel = 1 + unitLevel / levelsPerSoulLevel;
    // The fourth skill stays at 0 until the soul level passes 1, which happens at unit level 8.
    hero.skillLevels = {unitLevel, unitLevel / 2, unitLevel / 3, hero.soulLevel > 1 ? unitLevel / 4 : 0};
    for (int type = 1; type <= equipmentTypeCount; ++type) {
        EquipmentPiece& piece = *player.equipment.piece(hero.heroType, type, 1 + unitLevel / levelsPerQuality);
        piece.inBag = 1;
        piece.equipped = true;
        piece.normalLevel = std::max(1, unitLevel / 2);
    }
}

/// The first soldier, those that the campaign frees, then the rest.
std::vector<int> soldiersInOrderOfArrival(const catalog::SoldierCatalog& soldiers) {
    // The order matters because growUp keeps only the front of this list, and formTeams counts on
    // soldier 1 being first.
    std::vector<int> types{1};
    for (const catalog::SoldierUnlock& unlock : soldiers.unlockList()) {
        types.push_back(unlock.soldierID);
    }
    for (const catalog::SoldierRecord& soldier : soldiers.all()) {
        if (std::ranges::count(types, soldier.type) == 0) {
            types.push_back(soldier.type);
        }
    }
    return types;
}

// Picks at random until the team is full or nothing affordable is left. A type stays in the pool
// after it is picked, so a team can hold it twice. With 5 food and costs of 1, 2 and 4, picking
// the 4 leaves 1 food, so only the soldier costing 1 can follow.
std::vector<TeamSoldier> pickSoldiers(std::vector<int> types, size_t most, int food, const Realm& realm) {
    // The catalog is indexed by type - 1, so its records must stay in order of type, without gaps.
    const auto costOf = [&](int type) { return realm.tables.soldiers.all().at(type - 1).foodcost; };
    std::vector<TeamSoldier> picked;
    while (picked.size() < most) {
        std::erase_if(types, [&](int type) { return costOf(type) > food; });
        if (types.empty()) {
            break;
        }
        picked.push_back({.type = realm.random.pick(types)});
        food -= costOf(picked.back().type);
    }
    return picked;
}

// The members get only a type here; Player::currentTeam fills in their levels when the team is
// read.
void formTeams(Player& player, const std::vector<int>& types, const Realm& realm) {
    const int level = player.general.level;
    for (const TeamType type : {TeamType::DefendTeam, TeamType::ExpeditionTeam}) {
        for (Squad& squad : player.team(type).teamList) {
            squad.soldierList = pickSoldiers(types, squadSize, catalog::squadFoodLimit(level), realm);
        }
    }
    player.team(TeamType::MineralTeam).soldierList =
        pickSoldiers(types, mineTeamSize, catalog::mineFoodLimit(level), realm);
    std::vector<TeamSoldier>& campaignTeam = player.team(TeamType::Team).soldierList;
    // addRoster has already placed soldier 1, which is also types[0], so indexing by the team's
    // size continues with the next type and repeats none.
    while (std::ssize(campaignTeam) < std::min<ptrdiff_t>(player.general.soldierLimit, std::ssize(types))) {
        campaignTeam.push_back({.type = types[campaignTeam.size()]});
    }
}

Player newRival(int rank, const Realm& realm) {
    const RivalRules& rules = realm.tables.rivals;
    // Rank 1 has height 1 and the last rank height 0, so the table needs at least two names. With
    // 101 names, levels 5 to 45 and a curve of 2, rank 51 has height 0.5 and level 5 + 40 * 0.25 =
    // 15.
    const double height = 1 - (rank - 1.0) / static_cast<double>(rules.names.size() - 1);
    const int level =
        rules.lowestLevel +
        static_cast<int>(std::lround((rules.highestLevel - rules.lowestLevel) * std::pow(height, rules.curve)));
    Random& random = realm.random;
    Player rival = newPlayer(firstRivalId + rank, rules.names[rank - 1], realm);
    growUp(rival, level, rules.strength, realm);
    rival.rank = rank;
    rival.general.profile = headName(random.between(1, headCount));
    // Must follow growUp, since the mine's capacity depends on the level. The rival starts with a
    // full mine.
    rival.general.mineralsCoins = mineCapacity(rival, realm.tables);
    rival.general.mineralsDiamond = random.between(0, 2);
    rival.wins = {.attackWin = random.between(level, 3 * level),
                  .defendWin = random.between(level / 2, 2 * level),
                  .mineralWin = random.between(level / 2, 2 * level),
                  .mineralDefendWin = random.between(0, level)};
    // Its one hero may be of any kind, for variety in the arena.
    HeroProgress& hero = rival.heroes[rank % heroCount];
    // growUp may have left this hero locked at its level, so it is raised to match the first hero,
    // which growUp always grows.
    growHero(rival, hero, rival.heroes.front().level);
    rival.team(TeamType::DefendTeam).heroIds = {hero.id};
    return rival;
}

} // namespace

Player newPlayer(Id id, const std::string& accountName, const Realm& realm) {
    const Rules& rules = realm.tables.rules;
    // The length is counted in bytes. A name that is empty, too long or taken is replaced by one
    // made from the shown id: player 42 becomes Warden100042.
    const bool isNameFit =
        !accountName.empty() && accountName.size() <= longestPlayerName && realm.playerNamed(accountName) == 0;
    Player player;
    player.general = {.playerId = id,
                      .id = id + shownIdOffset,
                      .groupId = realm.groupId,
                      .name = isNameFit ? accountName : fmt::format("Warden{}", id + shownIdOffset),
                      .profile = headName(1),
                      .actions = actionCap(1),
                      .maxAction = actionCap(1),
                      .apRecoverTimePoint = realm.now.ms,
                      .firstPurchase = true,
                      .soldierLimit = rules.startingSlots,
                      .isHelp = true,
                      .helpStep = 1};
    for (int level = 0; level <= catalog::maxVipLevel; ++level) {
        player.general.bagList.push_back({.level = level});
    }
    // Starting at the present keeps the first passTime from turning a day or month, or paying for
    // hours before the account existed.
    player.day = realm.now.dayNumber();
    player.month = realm.now.monthNumber();
    player.minedUntil = realm.now.seconds;
    addRoster(player);
    beginCampaign(player);
    renewAllowances(player, realm.tables);
    give(player, rules.startingGift, realm.tables);
    sendMail(player, {.content = rules.welcome}, realm.now);
    // Comes after renewAllowances, because the news flags compare the attempts that it hands out.
    deriveFlags(player, realm.tables);
    return player;
}

void growUp(Player& player, int level, double strength, const Realm& realm) {
    // The product is cut down, not rounded: level 25 at strength 0.9 gives units of level 22 and
    // castle skills of 22 * 2 / 3 = 14. The count of heroes and soldiers follows the plain level
    // instead: 1 + 25 / 10 = 3 heroes and 3 + 25 / 3 = 11 soldiers.
    const int unitLevel = std::max(1, static_cast<int>(level * strength));
    General& general = player.general;
    general.level = level;
    general.actions = general.maxAction = actionCap(level);
    general.isHelp = false;
    for (CastleEntry& skill : general.castleBaseList) {
        skill.level = std::max(1, unitLevel * 2 / 3);
    }
    for (HeroProgress& hero : player.heroes) {
        if (hero.heroType <= 1 + level / levelsPerHero) {
            growHero(player, hero, unitLevel);
        }
    }
    std::vector<int> types = soldiersInOrderOfArrival(realm.tables.soldiers);
    // The minimum keeps resize from lengthening the list, which would add soldiers of type 0.
    types.resize(std::min<size_t>(types.size(), tutorialSoldiers + level / levelsPerSoldier));
    for (const int type : types) {
        *player.soldiers.find(type) = {.type = type, .level = unitLevel, .soulLevel = unitLevel / levelsPerSoulLevel};
    }
    formTeams(player, types, realm);
}

void ensureRivals(Realm& realm) {
    // Any rank already held means that the arena is filled, so repeated calls add nothing.
    if (realm.lastRank() > 0) {
        return;
    }
    for (int rank = 1; rank <= std::ssize(realm.tables.rivals.names); ++rank) {
        realm.save(newRival(rank, realm));
    }
}

} // namespace torvane::server
