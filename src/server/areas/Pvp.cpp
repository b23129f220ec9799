/*
 * Finds opponents for the arena, mines and expedition, and takes in the results of those fights.
 * Both handlers call ensureRivals before they turn to the mode's own functions. An upload is
 * checked for what its mode needs, settled there, and any news that comes back is published to the
 * realm.
 */
#include "protocol/GameResult.h"
#include "server/Newcomers.h"
#include "server/Refusal.h"
#include "server/areas/Areas.h"
#include "server/areas/Arena.h"
#include "server/areas/Expedition.h"
#include "server/areas/Mine.h"

namespace torvane::server {
namespace {

using namespace protocol;

/// The `type` of the request for opponents, which is not the `pvpType` of the result.
enum class Search { Arena = 1, Mine = 2, Expedition = 3 };

/// One opponent or a list of them, as the mode has it.
struct Opponents {
    std::optional<Opponent> one;
    OpponentList list;

    // Sends a single opponent bare, not as a list of one; without one, the list goes out, even if
    // empty.
    void transfer(Wire& wire) { one ? wire.transfer(*one) : wire.transfer(list); }
};

Opponents findOpponents(Visit& visit) {
    ensureRivals(visit.realm);
    switch (static_cast<Search>(visit.request.number("type"))) {
    case Search::Arena:
        return {.list = arenaOpponents(visit)};
    case Search::Mine:
        return {.list = mineOpponents(visit)};
    case Search::Expedition:
        return {.one = expeditionOpponent(visit)};
    }
    // A number that matches no Search value falls through the switch to here.
    throw Refusal(reason::badRequest);
}

GameResultReply uploadResult(Visit& visit) {
    const auto result = visit.request.body<PvpResult>();
    Player& player = visit.player;
    const bool isWon = result.result == 1;
    ensureRivals(visit.realm);
    // An expedition result names a section, and the others name an opponent who is not the player.
    // The cases below dereference these fields without another check.
    require(result.pvpType == PvpType::Expedition ? result.section.has_value()
                                                  : result.againstId && result.againstId != player.id());
    GameResultReply reply;
    switch (result.pvpType) {
    case PvpType::Arena:
        reply.newAnnouncement = fightInArena(player, *result.againstId, isWon, visit.realm);
        // Read after the fight is settled, so that the answer carries the rank as it stands then.
        reply.pvpObj = {.rank = player.rank};
        break;
    case PvpType::Expedition:
        // A lost expedition fight changes nothing here and brings no news.
        reply.newAnnouncement = isWon ? winSection(*result.section, visit) : std::nullopt;
        break;
    case PvpType::Mine:
        reply.newAnnouncement = raidMine(result, visit);
        break;
    default:
        throw Refusal(reason::badRequest);
    }
    if (reply.newAnnouncement) {
        visit.realm.publish(player, *reply.newAnnouncement);
    }
    reply.general = player.general;
    return reply;
}

std::string resultId(const Request& request) {
    return request.body<PvpResult>().uploadResult.requestId;
}

} // namespace

void addPvpRoutes(Router& router) {
    router.get("pvp", findOpponents);
    router.post("pvp/update", uploadResult, resultId);
}

} // namespace torvane::server
