#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class TimeControl;

/// Puts days for "#D", and hours, minutes and seconds for "#H", "#M", "#S" (two digits) or "#h", "#m", "#s".
std::string fillCountdown(std::string_view pattern, int64_t seconds);

/// Counts down to the next of some hours of the server's day. It gives nothing while the server's time is unknown.
class DailyTimeController {
public:
    /// At least one hour, each 0 to 24.
    DailyTimeController(const TimeControl& time, std::vector<int> hours);

    std::function<void()> checkCallback;

    /// Calls `checkCallback` and returns true once the server's clock has reached `seconds`.
    bool checkTime(int64_t seconds) const;

    std::optional<int64_t> getNextRefreshTime() const;
    std::optional<std::string> getRemainingRefreshTime(std::string_view pattern) const;

private:
    const TimeControl& time_;
    std::vector<int> hours_;
};

/// Counts down to a moment some seconds after a time stamp of the server, and calls back at the first read after it.
class DailyTimeNext {
public:
    DailyTimeNext(const TimeControl& time, int64_t startMs, int intervalSeconds, std::function<void()> checkCallback);

    /// Starts anew from this time stamp.
    void setNowTimer(int64_t startMs) { startMs_ = startMs; }

    /// Nothing once it has fired, and while the server's time is unknown.
    std::optional<int64_t> getNextRefreshTime() const;
    std::optional<std::string> getRemainingRefreshTime(std::string_view pattern);

private:
    const TimeControl& time_;
    std::optional<int64_t> startMs_;
    int intervalSeconds_;
    std::function<void()> checkCallback_;
};

} // namespace torvane
