/*
 * Takes one request from its path to its envelope. answer() finds the route, then checks the
 * account's token and the server group before it loads the player. run() calls the handler and
 * saves the player after it, so a handler that throws saves nothing here; runOnce() wraps run()
 * for requests that carry an id.
 */
#include "server/GameServer.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Newcomers.h"
#include "server/Refusal.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr size_t longestRequestId = 64;
constexpr int answersKeptSeconds = 2 * secondsPerDay;

Player findOrCreate(const Account& account, Realm& realm) {
    if (std::optional<Player> known = realm.find(account.id)) {
        return std::move(*known);
    }
    Player player = newPlayer(account.id, account.name, realm);
    realm.saveCheckpoint(player);
    return player;
}

std::string run(const Router::Route& route, Visit& visit) {
    std::string content = route.handler(visit);
    visit.realm.save(visit.player);
    return content;
}

std::string runOnce(const Router::Route& route, Visit& visit, const std::string& requestId) {
    require(requestId.size() <= longestRequestId);
    Database& database = visit.realm.database;
    // The table has no column for the group, and a player's id is the account's in each group, so
    // the key names the group and the path: id "a1" sent to groups 1 and 2 counts as two requests.
    const std::string key = fmt::format("{} {} {}", visit.realm.groupId, visit.request.path(), requestId);
    SQLite::Statement earlier =
        database.query("SELECT content FROM answers WHERE player = ? AND request = ?", visit.player.id(), key);
    // Returns without running the handler, so a retry changes nothing a second time.
    if (earlier.executeStep()) {
        return earlier.getColumn(0).getString();
    }
    std::string content = run(route, visit);
    // An answer is kept for two days; a request repeated after its removal runs as a new one.
    database.execute("DELETE FROM answers WHERE time < ?", visit.now.seconds - answersKeptSeconds);
    database.execute("INSERT INTO answers VALUES (?, ?, ?, ?)", visit.player.id(), key, visit.now.seconds, content);
    return content;
}

} // namespace

GameServer::GameServer() {
    for (const auto addRoutes :
         {addUserRoutes, addRosterRoutes, addTeamRoutes, addMapRoutes, addStoryRoutes, addTaskRoutes, addMailRoutes,
          addSignInRoutes, addEventRoutes, addDrawRoutes, addShopRoutes, addPurchaseRoutes, addPvpRoutes,
          addRankingRoutes, addExpeditionRoutes}) {
        addRoutes(router_);
    }
}

Envelope GameServer::answer(std::string_view path, const Request& request, const Context& context) const {
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    std::vector<std::string> parts = split(path, '/');
    require(parts.size() == 2 || parts.size() == 3);
    // Gives a path of two parts an empty subject. It must come before the reference below, which a
    // later resize could leave dangling.
    parts.resize(3);
    const std::string& subject = parts[2];
    const Router::Route& route = router_.find(request.method(), parts[0], subject);

    // An id that is not a number becomes 0, which save() does not store, so it is refused just
    // like an unknown account or a wrong token.
    const std::optional<Account> account = Accounts(context.database).withId(parseInt(parts[1]).value_or(0));
    require(account && account->holdsToken(request.text("token")), reason::expiredToken);
    // The request may name a group; otherwise the account's own is used.
    const ServerGroup* group = context.tables.group(request.groupId().value_or(account->groupId));
    require(group);
    require(group->status, reason::maintenance);

    Realm realm(context, group->id);
    Player player = findOrCreate(*account, realm);
    Visit visit{request, subject, realm, context.tables, context.now, player};
    const std::string requestId = route.requestId ? route.requestId(request) : "";
    return Envelope::success(requestId.empty() ? run(route, visit) : runOnce(route, visit, requestId));
}

} // namespace torvane::server
