#pragma once

#include <cstdint>
#include <string>

#include "base/Clock.h"

namespace torvane::server {

inline constexpr int secondsPerHour = 3600;
inline constexpr int secondsPerDay = 24 * secondsPerHour;

/// The time of one request. The clock is read once, so that a request never straddles midnight.
struct Moment {
    explicit Moment(int64_t msSince1970);

    /// Local calendar days and months since 1970; the difference of two counts the midnights between them.
    int dayNumber() const;
    int monthNumber() const;

    int daysInMonth() const;

    /// Seconds since 1970 at which today reaches `hour`; 24 is the coming midnight.
    int64_t secondsAtHour(int hour) const;

    /// A day of this month, as "2026-03-07".
    std::string dateText(int dayOfMonth) const;

    int64_t ms;
    int64_t seconds;
    DateTime date;
};

} // namespace torvane::server
