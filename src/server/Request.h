#pragma once

#include <map>
#include <optional>
#include <vector>

#include "protocol/Record.h"
#include "server/RawRequest.h"

namespace torvane::server {

/// A request taken apart. Asking for what it lacks, or holds in the wrong type, refuses it.
class Request {
public:
    explicit Request(const RawRequest& raw);

    const std::string& method() const { return method_; }
    const std::string& path() const { return path_; }

    /// A header by its name in lower case; empty when absent.
    std::string header(const std::string& name) const;

    /// A query value; empty when absent.
    std::string text(const std::string& key) const;
    int number(const std::string& key) const;
    bool flag(const std::string& key) const { return text(key) == "true"; }

    /// The server group that the query names under either spelling, or else the body.
    std::optional<protocol::Id> groupId() const;

    /// The body as a record; a request without one gives the record's defaults.
    template <class T>
    T body() const {
        return protocol::fromJson<T>(body_->json());
    }

private:
    std::string method_;
    std::string path_;
    std::multimap<std::string, std::string> query_;
    std::map<std::string, std::string> headers_;
    std::unique_ptr<protocol::Document> body_;
};

} // namespace torvane::server
