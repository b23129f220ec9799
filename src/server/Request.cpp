/*
 * Takes a raw request apart once, in the constructor, into lower-case headers, a decoded path,
 * query values and a parsed body, which the getters then only look up. What cannot be used is
 * refused by throwing, so a constructed request always has a body that is an object or an array.
 */
#include "server/Request.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "server/Refusal.h"

namespace torvane::server {
namespace {

constexpr std::string_view scheme = "http://";

} // namespace

Request::Request(const RawRequest& raw) : method_(raw.method) {
    require(raw.target.size() + raw.body.size() <= maxRequestBytes);
    for (const auto& [name, value] : raw.headers) {
        // If two headers differ only in case, the later one wins.
        headers_[toLower(name)] = value;
    }
    std::string target = raw.target;
    if (target.starts_with(scheme)) {
        const size_t pathStart = target.find('/', scheme.size());
        headers_["host"] = target.substr(scheme.size(), pathStart - scheme.size());
        target.erase(0, pathStart);
    }
    // The query is split off before decoding, so an encoded question mark stays part of the path.
    const size_t queryStart = target.find('?');
    path_ = httplib::detail::decode_url(target.substr(0, queryStart), false);
    if (queryStart != std::string::npos) {
        httplib::detail::parse_query_text(target.substr(queryStart + 1), query_);
    }
    body_ = std::make_unique<protocol::Document>(raw.body.empty() ? "{}" : raw.body);
    require(body_->json().is_structured());
}

std::string Request::header(const std::string& name) const {
    const auto found = headers_.find(name);
    return found == headers_.end() ? "" : found->second;
}

std::string Request::text(const std::string& key) const {
    const auto found = query_.find(key);
    return found == query_.end() ? "" : found->second;
}

int Request::number(const std::string& key) const {
    const std::optional<int> number = parseInt(text(key));
    require(number.has_value());
    return *number;
}

// The query goes before the body. A 0 in the query is returned as it is; only in the body does it
// mean that no group was named.
std::optional<protocol::Id> Request::groupId() const {
    for (const char* key : {"groupid", "groupId"}) {
        if (!text(key).empty()) {
            return number(key);
        }
    }
    const Json& body = body_->json();
    const auto found = body.find("groupId");
    // A record that was never addressed carries 0.
    if (found == body.end() || found->is_null() || *found == 0) {
        return std::nullopt;
    }
    return protocol::fromJson<protocol::Id>(*found);
}

} // namespace torvane::server
