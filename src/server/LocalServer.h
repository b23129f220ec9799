#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Clock.h"
#include "server/RawRequest.h"

namespace torvane::server {

class HttpListener;
class Service;

struct ServerOptions {
    /// Where the database lies. When empty it is held in memory and goes with the server.
    std::filesystem::path dataDirectory;
    /// Seeds draws, chests, shops and opponents. Tokens and codes never come from it.
    uint64_t seed = 0;
    /// Rounds of the password hash. Tests lower it to 1.
    int passwordCost = 210'000;
};

/// The login server and the game server in one. Requests come over HTTP once `listen` is called, or straight through
/// `answer`; any thread may ask. Destroying it stops it.
class LocalServer {
public:
    /// Throws FileError when a table or the database cannot be opened.
    LocalServer(const Clock& clock, const ServerOptions& options);
    ~LocalServer();

    /// Serves HTTP on this port of 127.0.0.1, or on a free one when 0, and returns the port. Throws
    /// std::runtime_error when the port is taken.
    int listen(int port = 0);

    /// The reply envelope for one request. It never throws: every failure is an error envelope.
    std::string answer(const RawRequest& request);

private:
    friend class SampleAccounts;

    std::unique_ptr<Service> service_;
    std::unique_ptr<HttpListener> listener_;
};

} // namespace torvane::server
