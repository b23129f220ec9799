#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Digest.h"
#include "protocol/Envelope.h"
#include "server/Moment.h"
#include "server/SampleAccounts.h"

namespace torvane::server {

/// 10 March, at nine in the morning: no meal is served and no event runs.
inline int64_t testStartMs() {
    return DateTime{2026, 3, 10, 9}.toSeconds() * 1000;
}

/// The path and query of one account's game request. A path leaves out the player id: "users/check?actions=6".
inline std::string targetFor(const SampleAccount& account, std::string path) {
    path += path.find('?') == std::string::npos ? "?token=" : "&token=";
    path.insert(path.find_first_of("/?"), fmt::format("/{}", account.id));
    return std::string(protocol::gameServerPath) + path + account.token;
}

/// Sends one account's game requests.
class Caller {
public:
    Caller(LocalServer& server, SampleAccount account) : account(std::move(account)), server_(&server) {}

    std::string target(const std::string& path) const { return targetFor(account, path); }

    protocol::Envelope send(const std::string& method, const std::string& path, const std::string& body = "") const {
        return protocol::Envelope::parse(server_->answer({method, target(path), {}, body})).value();
    }

    template <class T>
    T get(const std::string& path) const {
        return contentOf<T>(send("GET", path));
    }

    template <class T = protocol::Nothing>
    T post(const std::string& path, const std::string& body = "") const {
        return contentOf<T>(send("POST", path, body));
    }

    /// The error code of a POST; empty when it succeeds.
    std::string refusal(const std::string& path, const std::string& body = "") const {
        return send("POST", path, body).errorCode;
    }

    protocol::General general() const { return get<protocol::General>("users"); }

    template <class T>
    static T contentOf(const protocol::Envelope& envelope) {
        if (!envelope.isSuccess) {
            throw std::runtime_error(envelope.errorCode + ": " + envelope.errorMessage);
        }
        return protocol::fromText<T>(envelope.content.value_or("{}"));
    }

    SampleAccount account;

private:
    LocalServer* server_;
};

/// A server in memory, on a clock that stands still.
class ServerTest : public testing::Test {
protected:
    Caller join(SampleStage stage, const std::string& name = "Rowan") { return {server, samples.create(stage, name)}; }

    Player stored(const Caller& caller) { return samples.player(caller.account.id); }
    void edit(const Caller& caller, const std::function<void(Player&)>& change) {
        samples.edit(caller.account.id, change);
    }

    void passHours(int hours) { clock.advance(int64_t{hours} * secondsPerHour * 1000); }
    void goTo(const DateTime& date) { clock.set(date.toSeconds() * 1000); }

    ManualClock clock{testStartMs()};
    LocalServer server{clock, {.seed = 7, .passwordCost = 1}};
    SampleAccounts samples{server};
};

/// The upload of a campaign battle that paid 400 coins, under a request id of its own.
inline std::string battleResult(int chapter, int level, int stars) {
    return fmt::format(R"({{"chapter":{},"mapLevel":{},"star":{},"coins":400,"actions":-4,"requestId":"{}"}})", chapter,
                       level, stars, requestUUID());
}

} // namespace torvane::server
