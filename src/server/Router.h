#pragma once

#include <functional>

#include "server/Realm.h"
#include "server/Request.h"

namespace torvane::server {

/// A game request from a player whose token has been checked. What a handler does to `player` is saved after it.
struct Visit {
    const Request& request;
    /// The path's part after the player id, for a route that ends in "*".
    const std::string& subject;
    Realm& realm;
    const Tables& tables;
    const Moment& now;
    Player& player;
};

/// The game server's requests, by method and path. A path leaves out the player id, which always comes second:
/// "users/all" is `users/<playerId>/all`.
class Router {
public:
    /// Gives the id by which a repetition of the request is told; empty when it has none.
    using RequestId = std::string (*)(const Request&);

    struct Route {
        /// Gives the answer's content as JSON text.
        std::function<std::string(Visit&)> handler;
        RequestId requestId = nullptr;
    };

    /// A handler takes a `Visit&` and returns the record to answer with.
    template <class Handler>
    void get(const std::string& path, Handler handler) {
        add("GET " + path, handler, nullptr);
    }

    template <class Handler>
    void post(const std::string& path, Handler handler, RequestId requestId = nullptr) {
        add("POST " + path, handler, requestId);
    }

    /// Refuses a request that has no route.
    const Route& find(const std::string& method, const std::string& area, const std::string& subject) const;

private:
    template <class Handler>
    void add(const std::string& key, Handler handler, RequestId requestId) {
        routes_[key] = {[handler](Visit& visit) { return protocol::toText(handler(visit)); }, requestId};
    }

    std::map<std::string, Route> routes_;
};

/// The request id of the draws and the shops.
std::string uuidOf(const Request& request);

} // namespace torvane::server
