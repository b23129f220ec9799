#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace torvane {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    int timeoutMs = 30'000;
};

struct HttpResponse {
    bool isError = false; ///< No answer came; `body` then tells why.
    int status = 0;
    std::string body;
};

/// Asynchronous HTTP. Listeners run inside poll(), which the engine calls once a frame, never inside send().
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    virtual void send(HttpRequest request, Listener listener) = 0;
    virtual void poll() = 0;

    /// How many requests are still out.
    virtual size_t pending() const = 0;
};

/// The real network. It never blocks a frame, checks certificates, and reaches loopback without a proxy.
std::unique_ptr<Http> makeNetworkHttp();

/// Escapes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

} // namespace torvane
