/*
 * Builds the ranking lists from the realm's entries and returns the player's own standing and
 * fight log. A ranking is computed afresh for each request: entries without a score drop out, the
 * rest are sorted, and one page is cut from them. Reading a ranking or the log also clears the
 * player's mark for news there.
 */
#include <algorithm>

#include "base/Strings.h"
#include "server/Newcomers.h"
#include "server/Refusal.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr size_t pageSize = 50;

/// Higher is better; nothing for a player who has no place in this ranking.
std::optional<int> scoreOf(const RankingRow& row, RankingType type) {
    const auto ifAny = [](int score) { return score == 0 ? std::nullopt : std::optional(score); };
    switch (type) {
    case RankingType::Arena:
        // A lower rank is better, so it is negated: rank 1 scores -1 and beats rank 5 with -5.
        // Rank 0 means no place.
        return ifAny(-row.rank);
    case RankingType::Level:
        return row.level;
    case RankingType::AttackWins:
        return ifAny(row.attackWin);
    case RankingType::DefendWins:
        return ifAny(row.defendWin);
    case RankingType::MineralWins:
        return ifAny(row.mineralWin);
    case RankingType::MineralDefendWins:
        return ifAny(row.mineralDefendWin);
    }
    throw Refusal(reason::badRequest);
}

RankingList listRanking(Visit& visit) {
    const auto type = static_cast<RankingType>(parseInt(visit.subject).value_or(0));
    const int shownUpTo = parseInt(visit.request.text("maxrank")).value_or(0);
    ensureRivals(visit.realm);
    std::vector<Realm::Entry> entries = visit.realm.entries();
    // This must come before the sort, which dereferences every score.
    std::erase_if(entries, [&](const RankingRow& row) { return !scoreOf(row, type); });
    std::ranges::stable_sort(entries, std::greater(), [&](const RankingRow& row) { return *scoreOf(row, type); });
    RankingList list;
    int place = 0;
    // The row is a copy, so its rank can be overwritten with the place in this list. The loop runs
    // past a full page because the player's own place may come later.
    for (RankingRow row : entries) {
        row.rank = ++place;
        if (row.playerId == visit.player.id()) {
            list.myrank = place;
        }
        // With a `maxrank` of 50, the page holds places 51 to 100.
        if (place > shownUpTo && list.rank.size() < pageSize) {
            list.rank.push_back(row);
        }
    }
    visit.player.hasNewRank = false;
    return list;
}

Ranking ownRanking(Visit& visit) {
    return {visit.player.wins, visit.player.rank, visit.player.general.pvpCount};
}

FightLog listFights(Visit& visit) {
    visit.player.hasNewFight = false;
    return visit.player.fights;
}

} // namespace

void addRankingRoutes(Router& router) {
    router.get("ranking/user", ownRanking);
    router.get("ranking/*", listRanking);
    router.get("video", listFights);
}

} // namespace torvane::server
