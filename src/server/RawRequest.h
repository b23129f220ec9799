#pragma once

#include <map>
#include <string>

namespace torvane::server {

/// Anything longer is refused unread. The longest honest body, a result with all twelve equipment slots, is a tenth.
inline constexpr size_t maxRequestBytes = 256 * 1024;

/// A request as it travels.
struct RawRequest {
    std::string method;
    /// Path and query, still percent-encoded. A leading "http://host:port" is allowed, and stands for the Host header.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

} // namespace torvane::server
