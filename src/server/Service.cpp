/*
 * Turns a raw request into the text of an envelope. The request is parsed first, then dispatched
 * by path to the login or game server inside a transaction, and whatever is thrown on the way
 * becomes an error envelope. Work on the database, whether from requests or sample accounts, runs
 * through `transact`, one piece at a time.
 */
#include "server/Service.h"

#include "base/Files.h"
#include "base/Log.h"
#include "server/Refusal.h"

namespace torvane::server {
namespace {

using protocol::Envelope;

constexpr std::string_view anyGameServerPath = "/GameServer/rest/";

Envelope failure(Reason reason) {
    return Envelope::failure(reason.code, reason.message);
}

} // namespace

Service::Service(const Clock& clock, const ServerOptions& options)
    : clock_(clock),
      tables_(resourceDirectory()),
      database_(options.dataDirectory),
      random_(options.seed),
      loginServer_(options.passwordCost) {}

std::string Service::answer(const RawRequest& raw) {
    Envelope envelope;
    try {
        const Request request(raw);
        transact([&](const Context& context) { envelope = dispatch(request, context); });
    } catch (const Refusal& refusal) {
        // The particular errors are caught before `std::exception`, which would hide their codes.
        // A commit that fails also ends up below, and its error replaces the success already in
        // `envelope`.
        envelope = failure(refusal.reason());
    } catch (const protocol::ProtocolError& error) {
        envelope = Envelope::failure(reason::badRequest.code, error.what());
    } catch (const std::exception& error) {
        // Not the target: it holds the token.
        log::error("The server failed on a request: {}", error.what());
        envelope = failure(reason::serverFault);
    }
    return envelope.text();
}

// The clock is read once, so all of the work sees the same moment. If `work` throws, the commit is
// skipped and the transaction rolls back. `work` must not call `transact` again, as SQLite does
// not nest transactions.
void Service::transact(const std::function<void(const Context&)>& work) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    work({database_, tables_, random_, Moment(clock_.nowMs())});
    transaction.commit();
}

Envelope Service::dispatch(const Request& request, const Context& context) {
    const std::string_view path = request.path();
    if (path.starts_with(protocol::loginServerPath)) {
        return loginServer_.answer(path.substr(protocol::loginServerPath.size()), request, context);
    }
    require(path.starts_with(anyGameServerPath));
    // A game path that differs only after the common beginning means another version of the
    // client, which is told to update; other paths are bad requests.
    require(path.starts_with(protocol::gameServerPath), reason::wrongVersion);
    return gameServer_.answer(path.substr(protocol::gameServerPath.size()), request, context);
}

} // namespace torvane::server
