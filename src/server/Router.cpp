#include "server/Router.h"

#include "server/Refusal.h"

namespace torvane::server {

const Router::Route& Router::find(const std::string& method, const std::string& area,
                                  const std::string& subject) const {
    const std::string key = method + " " + area;
    auto found = routes_.find(subject.empty() ? key : key + "/" + subject);
    if (found == routes_.end() && !subject.empty()) {
        found = routes_.find(key + "/*");
    }
    require(found != routes_.end());
    return found->second;
}

std::string uuidOf(const Request& request) {
    return request.text("uuid");
}

} // namespace torvane::server
