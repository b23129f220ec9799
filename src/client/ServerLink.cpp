/*
 * Builds the addresses of both servers and takes a request from sending to its outcome. The answer
 * passes through check(), which sorts it into transport failure, refusal or content, and then
 * accept(), which sends a follow-up, offers action points or has the content taken in and
 * delivered. Failures show a pop-up where the exchange's check mode asks for one, and are then
 * told to the requester if it is still alive. Session and player id are noted at sending, and an
 * answer that finds either changed is dropped without any callback.
 */
#include "client/ServerLink.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "client/LocalSave.h"
#include "client/ServerData.h"

namespace torvane {

namespace {

namespace errors = protocol::errors;

constexpr int restTimeoutMs = 13'000;
constexpr std::string_view networkError = "network_error";

std::string joinPath(std::string url, UrlPath path) {
    for (const UrlValue& segment : path) {
        url += "/" + segment.encoded;
    }
    return url;
}

// `separator` stands before the first pair only, as the exchange turns it into '&'. With '?', the
// pairs a=1 and b=2 give "?a=1&b=2"; an empty query adds nothing. Keys are written as they are,
// values already encoded.
std::string joinQuery(std::string url, UrlQuery query, char separator) {
    for (const auto& [key, value] : query) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, value.encoded);
    }
    return url;
}

// The code is empty when the server gave none, as after a transport failure or an unusable answer.
void tellFailure(const Exchange& exchange, std::string_view errorCode) {
    if (exchange.requester.alive()) {
        callIfSet(exchange.onFailure, errorCode);
    }
}

} // namespace

HttpRequest restRequest(std::string method, std::string url, std::string body) {
    return {.method = std::move(method),
            .url = std::move(url),
            .headers = {{"Content-Type", "application/json"}, {"Connection", "close"}},
            .body = std::move(body),
            .timeoutMs = restTimeoutMs};
}

void Exchange::sendThrough(ServerLink& link) const {
    link.send(*this);
}

ServerLink::ServerLink(Http& http, RequestUi& ui, LocalSave& game, ServerData& serverData, const ServerAddress& address,
                       const std::string& channelCode)
    : game(game),
      serverData(serverData),
      channelCode(channelCode),
      http_(http),
      ui_(ui),
      loginServerBaseUrl_(fmt::format("http://{}:{}{}", address.host, address.port, protocol::loginServerPath)),
      gameServerBaseUrl_(fmt::format("http://{}:{}{}", address.host, address.port, protocol::gameServerPath)) {}

// Without a named server the present address stays. Nothing adds a port here, so `serverIP` has to
// bring its own if one is needed.
void ServerLink::resetGameUrl() {
    if (!game.account.serverIP.empty()) {
        gameServerBaseUrl_ = fmt::format("http://{}{}", game.account.serverIP, protocol::gameServerPath);
    }
}

std::string ServerLink::loginUrl(UrlPath path, UrlQuery query) const {
    return joinQuery(joinPath(loginServerBaseUrl_ + "auth", path), query, '?');
}

std::string ServerLink::gameUrl(std::string_view area, UrlPath path, UrlQuery query) const {
    const std::string player = fmt::format("{}{}/{}", gameServerBaseUrl_, area, game.account.userId);
    // The token already opens the query with '?', so the caller's pairs are joined on with '&'
    // from the first.
    return joinQuery(joinPath(player, path) + "?token=" + percentEncode(game.account.token), query, '&');
}

void ServerLink::send(const Exchange& exchange) {
    if (exchange.showsIndicator) {
        ui_.showLoading();
    }
    // The exchange is captured by copy, as the caller's may be gone when the answer comes. Session
    // and player are captured as they are now, to be compared with their values then.
    const auto answer = [this, exchange, session = serverData.session,
                         player = game.account.userId](const HttpResponse& response) {
        // Done before the checks below, so that a dropped answer still takes its indicator away.
        if (exchange.showsIndicator) {
            ui_.hideLoading();
        }
        // What was asked for one player must not fill the next one's mirror, whether he came by a logout or by the
        // login that an expired token leads to.
        if (session == serverData.session && player == game.account.userId) {
            check(exchange, response);
        }
    };
    http_.send(exchange.http, whileAlive(answer));
}

// A success without content depends on the mode: a silent request counts it as a failure, while
// the others go on with "{}", an object with no fields.
void ServerLink::check(const Exchange& exchange, const HttpResponse& response) {
    const auto envelope = response.isError ? std::nullopt : protocol::Envelope::parse(response.body);
    if (!envelope) {
        reportTransportFailure(exchange);
        tellFailure(exchange, {});
    } else if (!envelope->isSuccess) {
        reportRefusal(exchange, *envelope);
        tellFailure(exchange, envelope->errorCode);
    } else if (envelope->content && !envelope->content->empty()) {
        accept(exchange, *envelope->content);
    } else if (exchange.check == ReplyCheck::Silent) {
        tellFailure(exchange, {});
    } else {
        accept(exchange, "{}");
    }
}

void ServerLink::accept(const Exchange& exchange, const std::string& content) {
    Exchange::Delivery deliver;
    try {
        if (exchange.followUp) {
            // Works on a copy that keeps the callbacks and the check mode. `followUp` is emptied
            // as it is called, so the second answer is taken in as the final one instead of
            // starting another round.
            Exchange next = exchange;
            next.http = std::exchange(next.followUp, {})(content);
            send(next);
        } else if (!offersActions(exchange, content)) {
            deliver = exchange.accept(content);
        }
    } catch (const protocol::ProtocolError& error) {
        // The server has acted on the request, so sending it again is not on offer.
        log::warning("An answer of the server is unusable: {}", error.what());
        reportRefusal(exchange, protocol::Envelope::failure({}, text(networkError)));
        tellFailure(exchange, {});
    }
    // Runs outside the try block, so a ProtocolError from the requester's own callback is not
    // reported as a bad answer. The content has been accepted by now even if the requester is
    // gone; only the delivery depends on it.
    if (deliver && exchange.requester.alive()) {
        deliver();
    }
}

bool ServerLink::offersActions(const Exchange& exchange, const std::string& content) {
    using protocol::ActionCheck;
    if (!exchange.buyActions || protocol::fromText<ActionCheck>(content).actionCode != ActionCheck::tooFewActions) {
        return false;
    }
    // One copy of the offer serves both the pop-up and the callback, so the player buys at the
    // price shown even if the general record changes meanwhile.
    const protocol::PurchaseOffer offer = serverData.general.actionOffer();
    hostOf(exchange).showBuyActionPop(offer.price, offer.countText, [exchange, offer] {
        if (exchange.requester.alive()) {
            exchange.buyActions(offer);
        }
    });
    // Told as soon as the pop-up is up, without waiting for the player's choice. The requester
    // therefore hears of the failure even when `buyActions` runs later.
    tellFailure(exchange, ActionCheck::tooFewActions);
    return true;
}

// A silent exchange shows nothing here. For a retry, check() still tells the failure right after
// the pop-up opens, so `onFailure` can run once for each failed attempt.
void ServerLink::reportTransportFailure(const Exchange& exchange) {
    PopupHost& host = hostOf(exchange);
    if (exchange.check == ReplyCheck::Retry) {
        host.showPopup_retry(whileAlive([this, exchange] { send(exchange); }));
    } else if (exchange.check == ReplyCheck::Plain) {
        host.setVisiable(false);
        host.showPopup_ExpiredToken(text(networkError));
    }
}

void ServerLink::reportRefusal(const Exchange& exchange, const protocol::Envelope& envelope) {
    if (exchange.check == ReplyCheck::Silent) {
        return;
    }
    PopupHost& host = hostOf(exchange);
    const std::string& code = envelope.errorCode;
    // The server's own message is used where the language has no text for the code.
    const std::string message = ui_.languageText(code).value_or(envelope.errorMessage);
    host.setVisiable(false);
    if (code == errors::tokenExpired) {
        // Shown for a retrying exchange as well, whereas the update pop-up below is only for the
        // plain check.
        host.showPopup_ExpiredToken(message);
    } else if (code == errors::mustUpdate && exchange.check == ReplyCheck::Plain) {
        host.showPopup_M(message, whileAlive([this] { ui_.download(); }), false);
    } else {
        // Holds the requester rather than the host found above, because the screen may have closed
        // by the time OK is pressed.
        const auto onOk = [requester = exchange.requester] {
            if (PopupHost* screen = requester.host()) {
                screen->popListerner();
            }
        };
        host.showPopup_M(message, onOk, true);
    }
}

PopupHost& ServerLink::hostOf(const Exchange& exchange) const {
    PopupHost* host = exchange.requester.host();
    return host ? *host : ui_.serverPoP();
}

std::string ServerLink::text(std::string_view key) const {
    return ui_.languageText(key).value_or(std::string(key));
}

} // namespace torvane
