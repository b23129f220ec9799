/*
 * Turns moments on the server's clock into countdown texts. Both timers work out the next moment
 * in seconds, subtract the current network time and hand the rest to fillCountdown(). They return
 * nothing while the next moment is unknown.
 */
#include "client/Countdown.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "client/TimeControl.h"

namespace torvane {

std::string fillCountdown(std::string_view pattern, int64_t seconds) {
    constexpr int minute = 60;
    constexpr int hour = 60 * minute;
    constexpr int day = 24 * hour;
    // Days are not capped, and the smaller units hold what is left over: 93784 seconds are 1 day,
    // 2 hours, 3 minutes and 4 seconds, so "#D #H:#m:#S" gives "1 02:3:04".
    std::string text = replaceAll(pattern, "#D", std::to_string(seconds / day));
    const auto fill = [&text](std::string_view padded, std::string_view bare, int64_t value) {
        text = replaceAll(replaceAll(text, padded, fmt::format("{:02}", value)), bare, std::to_string(value));
    };
    fill("#H", "#h", seconds % day / hour);
    fill("#M", "#m", seconds % hour / minute);
    fill("#S", "#s", seconds % minute);
    return text;
}

DailyTimeController::DailyTimeController(const TimeControl& time, std::vector<int> hours)
    : time_(time), hours_(std::move(hours)) {
    // getNextRefreshTime() needs ascending order for its binary search and for taking the first
    // hour as tomorrow's earliest.
    std::ranges::sort(hours_);
}

bool DailyTimeController::checkTime(int64_t seconds) const {
    const bool isDue = time_.getCurrentNetworkTime() >= seconds;
    if (isDue) {
        callIfSet(checkCallback);
    }
    return isDue;
}

std::optional<int64_t> DailyTimeController::getNextRefreshTime() const {
    const auto now = time_.getCurrentDateTime();
    if (!now) {
        return std::nullopt;
    }
    // Strictly later: with hours 5 and 12, any time from 12:00 on leads to 5 o'clock of the next
    // day. That day may be 32, which toSeconds() has to carry into the next month.
    const auto later = std::ranges::upper_bound(hours_, now->hour);
    const bool isToday = later != hours_.end();
    return DateTime{now->year, now->month, now->day + (isToday ? 0 : 1), isToday ? *later : hours_.at(0)}.toSeconds();
}

std::optional<std::string> DailyTimeController::getRemainingRefreshTime(std::string_view pattern) const {
    const auto next = getNextRefreshTime();
    if (!next) {
        return std::nullopt;
    }
    const int64_t remaining = *next - time_.getCurrentNetworkTime();
    if (remaining < 0) {
        log::warning("invalid Time!");
        return std::nullopt;
    }
    return fillCountdown(pattern, remaining);
}

DailyTimeNext::DailyTimeNext(const TimeControl& time, int64_t startMs, int intervalSeconds,
                             std::function<void()> checkCallback)
    : time_(time), startMs_(startMs), intervalSeconds_(intervalSeconds), checkCallback_(std::move(checkCallback)) {}

std::optional<int64_t> DailyTimeNext::getNextRefreshTime() const {
    // The stamp is in milliseconds and the interval in seconds: 5000 and 60 give second 65.
    return startMs_ ? time_.getTimeInterval(*startMs_ / 1000 + intervalSeconds_) : std::nullopt;
}

std::optional<std::string> DailyTimeNext::getRemainingRefreshTime(std::string_view pattern) {
    const auto next = getNextRefreshTime();
    if (!next) {
        return std::nullopt;
    }
    const int64_t remaining = *next - time_.getCurrentNetworkTime();
    if (remaining >= 0) {
        return fillCountdown(pattern, remaining);
    }
    // Cleared before the call, so that the callback may start the next round with setNowTimer()
    // without losing it.
    startMs_.reset();
    callIfSet(checkCallback_);
    return std::nullopt;
}

} // namespace torvane
