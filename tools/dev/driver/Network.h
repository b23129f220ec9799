#pragma once

#include <optional>
#include <vector>

#include "engine/Http.h"

namespace torvane::dev {

/// A request that the game sent, and what was answered.
struct SentRequest : HttpRequest {
    HttpResponse response;
};

/// The line between a driven game and its server. A reply comes on the next frame unless a fault is set; a fault hits
/// the next request whose address contains `urlPart`, once.
class Network final : public Http {
public:
    using Server = std::function<HttpResponse(const HttpRequest&)>;

    explicit Network(Server server) : server_(std::move(server)) {}

    /// While set, every request fails at once.
    bool isDown = false;

    /// Where the server answers, as "http://host:port/". Any other address finds no one, as on the real network.
    std::string serverAddress;

    /// The request fails at once and never reaches the server.
    void fail(std::string urlPart);

    /// The server acts, but its reply is lost and the request times out.
    void drop(std::string urlPart);
    void delay(std::string urlPart, double ms);

    /// The request does not reach the server, and is answered with this body, this content or this error.
    void replace(std::string urlPart, std::string body, double afterMs = 0);
    void answer(std::string urlPart, std::string content);
    void refuse(std::string urlPart, std::string_view errorCode, std::string_view message = "Refused");

    /// The server acts, and its reply's body comes changed by `change`.
    void spoil(std::string urlPart, std::function<std::string(std::string)> change);

    /// The requests whose address contains the part, oldest first.
    std::vector<SentRequest> requests(std::string_view urlPart = {}) const;

    /// The newest of them. Throws when there is none.
    SentRequest last(std::string_view urlPart = {}) const;
    void clearLog() { log_.clear(); }

    /// Whether a reply will come with the next frame.
    bool hasReplyDue() const;

    /// Forgets the replies that are under way, when their game has gone.
    void hangUp() { replies_.clear(); }

    void send(HttpRequest request, Listener listener) override;
    void poll() override;
    size_t pending() const override { return replies_.size(); }

private:
    struct Fault {
        std::string urlPart;
        std::optional<HttpResponse> response;
        double delayMs = 0;
        std::function<std::string(std::string)> change;
    };

    struct Reply {
        HttpResponse response;
        Listener listener;
        double remainingMs = 0;
    };

    Fault takeFault(std::string_view url);

    Server server_;
    std::vector<Fault> faults_;
    std::vector<Reply> replies_;
    std::vector<SentRequest> log_;
};

} // namespace torvane::dev
