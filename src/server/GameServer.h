#pragma once

#include "protocol/Envelope.h"
#include "server/Router.h"

namespace torvane::server {

/// Everything that a player owns and does. It checks the token, finds the player and the route, and answers a
/// repeated request id with the first answer; the work itself is in `areas/`.
class GameServer {
public:
    GameServer();

    /// `path` is what follows the server's base address. Throws Refusal.
    protocol::Envelope answer(std::string_view path, const Request& request, const Context& context) const;

private:
    Router router_;
};

} // namespace torvane::server
