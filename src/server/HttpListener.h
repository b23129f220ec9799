#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/RawRequest.h"

namespace httplib {
class Server;
}

namespace torvane::server {

/// Serves HTTP on loopback, from threads of its own, for as long as it lives.
class HttpListener {
public:
    /// Gives the body of the answer.
    using Responder = std::function<std::string(const RawRequest&)>;

    /// Takes a free port when `port` is 0. Throws std::runtime_error when it cannot listen.
    HttpListener(int port, Responder responder);
    ~HttpListener();

    int port() const { return port_; }

private:
    void route();
    void bind(int port);

    Responder responder_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace torvane::server
