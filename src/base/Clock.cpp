/*
 * Reads the system's wall clock and converts between seconds and local calendar fields. std::tm
 * counts months from 0 and years from 1900, so March 2024 is held as month 2 of year 124.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace torvane {

namespace {
constexpr int tmBaseYear = 1900;
}

int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime DateTime::fromSeconds(int64_t secondsSince1970) {
    const std::time_t time = secondsSince1970;
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + tmBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int64_t DateTime::toSeconds() const {
    // A tm_isdst of -1 makes mktime work out for itself whether summer time applies on that date.
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - tmBaseYear,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

} // namespace torvane
