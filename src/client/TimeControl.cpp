/*
 * Keeps the difference between the server's clock and the device's, and answers time questions by
 * adding it. A query starts at construction and at each resume, and repeats every two seconds
 * until an answer arrives in time. A suspend makes the offset stale but does not erase it.
 */
#include "client/TimeControl.h"

#include "client/ServerAccountApiUtil.h"
#include "engine/Engine.h"

namespace torvane {

namespace {
constexpr double retryMs = 2000;
} // namespace

TimeControl::TimeControl(Engine& engine, const ServerAccountApiUtil& api) : engine_(engine), api_(api) {
    engine.onSystem.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Suspend) {
            hasTime_ = false;
        } else if (event == SystemEvent::Resume) {
            query();
        }
    });
    query();
}

// emplace() ends the previous query's lifetime, and with it that query's retry and callback. An
// answer that takes 2.5 seconds is therefore dropped, as the retry at 2 seconds has replaced its
// owner.
void TimeControl::query() {
    Lifetime& query = query_.emplace();
    engine_.plainTimers().after(query, retryMs, [this] { this->query(); });
    api_.getTime().silently().send(query, [this](const protocol::ServerTime& time) {
        const DateTime date{time.year, time.month, time.day, time.hour, time.minute, time.second};
        // If the server's date comes to 1000 seconds while the device shows 940, the offset is 60,
        // and getTimeInterval(900) gives 960.
        offset_ = date.toSeconds() - engine_.clock().nowSeconds();
        hasTime_ = true;
        // Cancels the pending retry, which belongs to the same lifetime.
        query_.reset();
    });
}

std::optional<int64_t> TimeControl::getTimeInterval(int64_t deviceSeconds) const {
    return hasTime_ ? std::optional(deviceSeconds + offset_) : std::nullopt;
}

std::optional<DateTime> TimeControl::getCurrentDateTime() const {
    return hasTime_ ? std::optional(DateTime::fromSeconds(getCurrentNetworkTime())) : std::nullopt;
}

int64_t TimeControl::getCurrentNetworkTime() const {
    return engine_.clock().nowSeconds() + offset_;
}

} // namespace torvane
