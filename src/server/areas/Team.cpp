/*
 * Reads and saves the player's own teams and previews a team of another player. Reading and saving
 * take the team type from the visit's subject, while the preview takes it from the request. A save
 * stores the parts that were sent and then answers through the same path as a read.
 */
#include "server/GeneralUpdate.h"
#include "server/Opponents.h"
#include "server/Refusal.h"
#include "server/Roster.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

// Refuses an unknown name, so callers can rely on having a real type.
TeamType typeNamed(const std::string& name) {
    const std::optional<TeamType> type = teamTypeNamed(name);
    require(type.has_value());
    return *type;
}

Team getTeam(Visit& visit) {
    const TeamType type = typeNamed(visit.subject);
    Team team = visit.player.currentTeam(type);
    if (type == TeamType::MineralTeam) {
        team.accountGeneral = {.whole = visit.player.general};
    }
    return team;
}

Team saveTeam(Visit& visit) {
    const auto sent = visit.request.body<Team>();
    // The soldiers are optional in the message; a save without them leaves the stored ones as they
    // are.
    if (sent.allSoldiers) {
        storeSoldiers(visit.player, *sent.allSoldiers);
    }
    applyRider(visit.player, sent.accountGeneral, visit.realm);
    storeTeam(visit.player, typeNamed(visit.subject), sent);
    // The reply is read back from the player, not echoed from the request.
    return getTeam(visit);
}

Opponent previewTeam(Visit& visit) {
    const TeamType type = typeNamed(visit.request.text("type"));
    // Other team types are refused even though their names are valid.
    require(type == TeamType::DefendTeam || type == TeamType::MineralTeam);
    const Player other = visit.realm.load(visit.request.number("rankuser"));
    Opponent preview = describeOpponent(other);
    // The chosen team travels in this field for either type, also when it is the mineral team.
    preview.defendTeam = other.currentTeam(type);
    return preview;
}

} // namespace

void addTeamRoutes(Router& router) {
    router.get("team/*", getTeam);
    router.post("team/*", saveTeam);
    // This path also fits the wildcard above, so the exact route has to win for previews to be
    // reached.
    router.get("team/other", previewTeam);
}

} // namespace torvane::server
