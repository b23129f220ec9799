#pragma once

#include <initializer_list>
#include <string>

#include "client/Request.h"
#include "protocol/Envelope.h"

namespace torvane {

class LocalSave;
struct AccountRecord;
struct ServerData;

struct ServerAddress {
    std::string host = "127.0.0.1";
    int port = protocol::defaultPort;
};

/// A path segment or a query value, percent-encoded.
struct UrlValue {
    UrlValue(std::string_view text) : encoded(percentEncode(text)) {}
    UrlValue(const std::string& text) : encoded(percentEncode(text)) {}
    UrlValue(const char* text) : encoded(percentEncode(text)) {}
    UrlValue(int number) : encoded(std::to_string(number)) {}
    UrlValue(int64_t number) : encoded(std::to_string(number)) {}
    UrlValue(bool flag) : encoded(flag ? "true" : "false") {}

    std::string encoded;
};

using UrlPath = std::initializer_list<UrlValue>;
using UrlQuery = std::initializer_list<std::pair<std::string_view, UrlValue>>;

/// The way to both servers: it makes the addresses, sends requests and runs the reply checks on their answers.
class ServerLink final : public Owner {
public:
    /// `channelCode` is read whenever a request is made, as a channel's login may change it.
    ServerLink(Http& http, RequestUi& ui, LocalSave& game, ServerData& serverData, const ServerAddress& address,
               const std::string& channelCode);

    LocalSave& game;
    ServerData& serverData;
    const std::string& channelCode;

    const std::string& gameServerBaseUrl() const { return gameServerBaseUrl_; }

    /// Points the game-server requests at the server that the account's last login named.
    void resetGameUrl();

    /// "auth/<path>?<query>" on the login server.
    std::string loginUrl(UrlPath path, UrlQuery query = {}) const;

    /// "<area>/<player id>/<path>?token=<token>&<query>" on the game server.
    std::string gameUrl(std::string_view area, UrlPath path, UrlQuery query) const;

    void send(const Exchange& exchange);

private:
    void check(const Exchange& exchange, const HttpResponse& response);
    void accept(const Exchange& exchange, const std::string& content);
    bool offersActions(const Exchange& exchange, const std::string& content);
    void reportTransportFailure(const Exchange& exchange);
    void reportRefusal(const Exchange& exchange, const protocol::Envelope& envelope);
    PopupHost& hostOf(const Exchange& exchange) const;
    std::string text(std::string_view key) const;

    Http& http_;
    RequestUi& ui_;
    std::string loginServerBaseUrl_;
    std::string gameServerBaseUrl_;
};

/// A request with the headers and the time-out that nearly all of them have.
HttpRequest restRequest(std::string method, std::string url, std::string body = {});

} // namespace torvane
