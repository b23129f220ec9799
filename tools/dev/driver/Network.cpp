/*
 * Stands in for the network under a driven game. Sending settles the answer at once, from the
 * server function or from a fault, and polling hands it to the listener when its delay has run
 * out, counted in frames. The fault methods merely queue entries, which a matching request later
 * uses up. Requests are logged when sent, with the answer the game will get, even if it has not
 * arrived yet.
 */
#include "dev/driver/Network.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/Strings.h"
#include "engine/Engine.h"
#include "protocol/Envelope.h"

namespace torvane::dev {

namespace {

constexpr int httpOk = 200;

HttpResponse failure(std::string reason) {
    return {.isError = true, .body = std::move(reason)};
}

} // namespace

void Network::fail(std::string urlPart) {
    faults_.push_back({.urlPart = std::move(urlPart), .response = failure("No connection")});
}

void Network::drop(std::string urlPart) {
    // An endless delay reaches any finite timeout, so the timeout branch of send turns it into
    // "Timed out" after the server has acted.
    delay(std::move(urlPart), std::numeric_limits<double>::infinity());
}

void Network::delay(std::string urlPart, double ms) {
    faults_.push_back({.urlPart = std::move(urlPart), .delayMs = ms});
}

void Network::replace(std::string urlPart, std::string body, double afterMs) {
    faults_.push_back(
        {.urlPart = std::move(urlPart), .response = HttpResponse{false, httpOk, std::move(body)}, .delayMs = afterMs});
}

void Network::answer(std::string urlPart, std::string content) {
    replace(std::move(urlPart), protocol::Envelope::success(std::move(content)).text());
}

void Network::refuse(std::string urlPart, std::string_view errorCode, std::string_view message) {
    replace(std::move(urlPart), protocol::Envelope::failure(errorCode, message).text());
}

void Network::spoil(std::string urlPart, std::function<std::string(std::string)> change) {
    faults_.push_back({.urlPart = std::move(urlPart), .change = std::move(change)});
}

std::vector<SentRequest> Network::requests(std::string_view urlPart) const {
    std::vector<SentRequest> matching;
    std::ranges::copy_if(log_, std::back_inserter(matching),
                         [&](const SentRequest& request) { return contains(request.url, urlPart); });
    return matching;
}

SentRequest Network::last(std::string_view urlPart) const {
    const std::vector<SentRequest> matching = requests(urlPart);
    if (matching.empty()) {
        throw std::runtime_error(fmt::format("No request went to \"{}\"", urlPart));
    }
    return matching.back();
}

bool Network::hasReplyDue() const {
    // Compares with a whole frame because poll subtracts one before it tests: a reply with no
    // delay left is due on the next poll.
    return std::ranges::any_of(replies_, [](const Reply& reply) { return reply.remainingMs <= Engine::frameMs; });
}

Network::Fault Network::takeFault(std::string_view url) {
    // Comes before the search, so faults set earlier stay queued until the line is up again.
    if (isDown) {
        return {.response = failure("No connection")};
    }
    // With several matches the one set first is taken, so faults for the same address are used up
    // in the order they were set.
    const auto found = std::ranges::find_if(faults_, [&](const Fault& fault) { return contains(url, fault.urlPart); });
    if (found == faults_.end()) {
        return {};
    }
    Fault fault = std::move(*found);
    faults_.erase(found);
    return fault;
}

void Network::send(HttpRequest request, Listener listener) {
    const Fault fault = takeFault(request.url);
    const bool isServed = request.url.starts_with(serverAddress);
    // A response set by the fault wins, and the server function is then not called at all.
    Reply reply{fault.response ? *fault.response
                : isServed     ? server_(request)
                               : failure("Could not resolve host"),
                std::move(listener), fault.delayMs};
    if (fault.change) {
        reply.response.body = fault.change(std::move(reply.response.body));
    }
    // Has the last word, after the server and any change to the body. A delay equal to the timeout
    // already counts as timed out.
    if (reply.remainingMs >= request.timeoutMs) {
        reply.response = failure("Timed out");
        reply.remainingMs = request.timeoutMs;
    }
    // Moves the request away, so its address and timeout must be read above this line.
    log_.push_back({std::move(request), reply.response});
    replies_.push_back(std::move(reply));
}

void Network::poll() {
    std::vector<Reply> due;
    // The member is emptied first and takes back the replies that must still wait. Listeners run
    // after this loop, so one that sends a new request can add to the member without disturbing
    // the iteration.
    for (Reply& reply : std::exchange(replies_, {})) {
        reply.remainingMs -= Engine::frameMs;
        (reply.remainingMs <= 0 ? due : replies_).push_back(std::move(reply));
    }
    for (const Reply& reply : due) {
        reply.listener(reply.response);
    }
}

} // namespace torvane::dev
