/*
 * Picks opponents for the arena and settles its fights. `arenaOpponents` narrows the realm's
 * entries to a window around the visitor's rank and steps through it, keeping its place in the
 * rank that the client sends back. `fightInArena` works on the attacker it is given and on its own
 * loaded copy of the defender, so it saves the defender and leaves the attacker to its caller.
 * Rank 0 means not on the ladder in both.
 */
#include "server/areas/Arena.h"

#include <algorithm>

#include "base/Strings.h"
#include "server/Gifts.h"
#include "server/News.h"
#include "server/Opponents.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr size_t reach = 12;
constexpr size_t fightsKept = 20;

/// The players within reach, best first. Near the top, those below make up the number.
std::vector<Realm::Entry> candidates(const Player& player, const Realm& realm) {
    std::vector<Realm::Entry> entries = realm.entries();
    std::erase_if(entries, [&](const Realm::Entry& entry) { return entry.rank == 0 || entry.playerId == player.id(); });
    std::ranges::sort(entries, {}, &Realm::Entry::rank);
    // A player without a rank counts everyone as above, and so gets the twelve at the foot of the
    // ladder.
    const size_t above = std::ranges::count_if(
        entries, [&](const Realm::Entry& entry) { return player.rank == 0 || entry.rank < player.rank; });
    // Drops all but the nearest twelve above. With ranks 1 to 50 filled, rank 30 keeps 18 to 29,
    // while rank 4 drops nobody and ends up with 1 to 3 and 5 to 13. Taking the maximum first
    // keeps the unsigned subtraction from wrapping.
    entries.erase(entries.begin(), entries.begin() + (std::max(above, reach) - reach));
    entries.resize(std::min(entries.size(), reach));
    return entries;
}

void logFight(Player& player, FightRecord fight, const Player& other) {
    fight.fightName = other.general.name;
    fight.fightProfile = other.general.profile;
    player.fights.insert(player.fights.begin(), fight);
    player.fights.resize(std::min(player.fights.size(), fightsKept));
}

} // namespace

OpponentList arenaOpponents(Visit& visit) {
    const std::vector<Realm::Entry> entries = candidates(visit.player, visit.realm);
    // A hard, a fair and an easy one, each one place further down than last time.
    const size_t stride = std::max<size_t>(1, entries.size() / opponentsOffered);
    const auto previous =
        std::ranges::find(entries, parseInt(visit.request.text("prerank")).value_or(0), &Realm::Entry::rank);
    // With twelve entries and three offered the stride is 4: the first visit shows indexes 0, 4
    // and 8, the next 1, 5 and 9, and after a start at 3 it returns to 0. A missing or stale
    // `prerank` starts at 0.
    const size_t first = previous == entries.end() ? 0 : (previous - entries.begin() + 1) % stride;
    OpponentList opponents;
    for (size_t index = first; index < entries.size() && opponents.size() < opponentsOffered; index += stride) {
        const Player other = visit.realm.load(entries[index].playerId);
        Opponent& opponent = opponents.emplace_back(describeOpponent(other));
        opponent.defendTeam = other.currentTeam(TeamType::DefendTeam);
        // All opponents carry the rank of the first one, since that alone fixes where the next
        // list starts.
        opponent.preRank = entries[first].rank;
    }
    return opponents;
}

std::optional<Announcement> fightInArena(Player& attacker, Id defenderId, bool isWon, Realm& realm) {
    Player defender = realm.load(defenderId);
    require(defender.rank > 0, reason::noSuchPlayer);
    if (attacker.rank == 0) {
        attacker.rank = realm.lastRank() + 1;
    }
    // Taken after a newcomer has received the last rank, so that entering the ladder does not
    // count as a change.
    const int rankBefore = attacker.rank;
    if (isWon && defender.rank < attacker.rank) {
        std::swap(attacker.rank, defender.rank);
        defender.hasNewRank = true;
    }
    ++(isWon ? attacker.wins.attackWin : defender.wins.defendWin);
    if (isWon) {
        give(attacker, {.pvpCoins = realm.tables.rules.arena.pvpCoinsPerWin}, realm.tables);
    }
    attacker.record(Deed::ArenaFight);
    // Both logs get this record, so `rankChange` is the attacker's in each: a rise from 9 to 4 is
    // 5 for both.
    const FightRecord fight{.playerId = attacker.id(),
                            .againstId = defenderId,
                            .result = isWon,
                            .rankChange = rankBefore - attacker.rank,
                            .updateTime = realm.now.ms};
    logFight(attacker, fight, defender);
    logFight(defender, fight, attacker);
    defender.hasNewFight = true;
    realm.save(defender);
    return rankNews(attacker, rankBefore);
}

} // namespace torvane::server
