#include "server/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace torvane::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* contentType = "application/json";

/// Stopping waits for open connections, so a silent one is given up after this long.
constexpr int patienceSeconds = 1;

RawRequest toRaw(const httplib::Request& request) {
    return {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body};
}

} // namespace

HttpListener::HttpListener(int port, Responder responder)
    : responder_(std::move(responder)), http_(std::make_unique<httplib::Server>()) {
    http_->set_payload_max_length(maxRequestBytes);
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(patienceSeconds);
    http_->set_read_timeout(patienceSeconds);
    http_->set_tcp_nodelay(true);
    route();
    bind(port);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the loop runs would be lost.
    while (!http_->is_running()) {
        std::this_thread::yield();
    }
}

HttpListener::~HttpListener() {
    http_->stop();
    thread_.join();
}

void HttpListener::route() {
    using Handled = httplib::Server::HandlerResponse;
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(responder_(toRaw(request)), contentType);
    };
    // Left to itself, the library waits for the body of a POST that announces none.
    http_->set_pre_routing_handler([answer](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST" &&
            (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))) {
            return Handled::Unhandled;
        }
        answer(request, response);
        return Handled::Handled;
    });
    http_->Post(".*", answer);
    // What the library itself rejects gets an error envelope too: that of an empty request.
    http_->set_error_handler([this](const httplib::Request&, httplib::Response& response) {
        response.set_content(responder_({}), contentType);
    });
}

void HttpListener::bind(int port) {
    // The default options would let a second server share the port, and the default queue holds five connections.
    const auto listening = std::make_shared<socket_t>();
    http_->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    port_ = port == 0 ? http_->bind_to_any_port(loopback) : http_->bind_to_port(loopback, port) ? port : 0;
    if (port_ <= 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", loopback, port));
    }
    ::listen(*listening, SOMAXCONN);
}

} // namespace torvane::server
