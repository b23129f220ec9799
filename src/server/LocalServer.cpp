#include "server/LocalServer.h"

#include "server/HttpListener.h"
#include "server/Service.h"

namespace torvane::server {

LocalServer::LocalServer(const Clock& clock, const ServerOptions& options)
    : service_(std::make_unique<Service>(clock, options)) {}

LocalServer::~LocalServer() = default;

int LocalServer::listen(int port) {
    listener_ = std::make_unique<HttpListener>(
        port, [service = service_.get()](const RawRequest& request) { return service->answer(request); });
    return listener_->port();
}

std::string LocalServer::answer(const RawRequest& request) {
    return service_->answer(request);
}

} // namespace torvane::server
