#pragma once

#include <mutex>

#include "server/Database.h"
#include "server/GameServer.h"
#include "server/LocalServer.h"
#include "server/LoginServer.h"

namespace torvane::server {

/// The state behind a LocalServer. It takes one request at a time, each in a transaction of its own.
class Service {
public:
    Service(const Clock& clock, const ServerOptions& options);

    std::string answer(const RawRequest& raw);

    /// Runs `work` alone, and keeps what it did unless it throws.
    void transact(const std::function<void(const Context&)>& work);

    const LoginServer& loginServer() const { return loginServer_; }

private:
    protocol::Envelope dispatch(const Request& request, const Context& context);

    const Clock& clock_;
    const Tables tables_;
    const GameServer gameServer_;
    std::mutex mutex_;
    Database database_;
    Random random_;
    LoginServer loginServer_;
};

} // namespace torvane::server
