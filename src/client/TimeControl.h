#pragma once

#include <optional>

#include "base/Clock.h"
#include "engine/Scheduler.h"

namespace torvane {

class Engine;
class ServerAccountApiUtil;

/// The server's clock. It asks for the time when it is made and after every resume, again and again until an answer
/// comes promptly. Its seconds, read as a local date, show the server's wall clock.
class TimeControl final : public Owner {
public:
    TimeControl(Engine& engine, const ServerAccountApiUtil& api);

    /// Seconds of the device's clock on the server's; nothing before the first answer and after a suspend.
    std::optional<int64_t> getTimeInterval(int64_t deviceSeconds) const;
    std::optional<DateTime> getCurrentDateTime() const;

    /// Goes by the last known offset while there is no fresh one.
    int64_t getCurrentNetworkTime() const;

private:
    void query();

    Engine& engine_;
    const ServerAccountApiUtil& api_;
    int64_t offset_ = 0;
    bool hasTime_ = false;
    /// Owns the newest query and its retry, so that a late answer to an older one is dropped.
    std::optional<Lifetime> query_;
};

} // namespace torvane
