/*
 * Breaks one clock reading into a calendar date and answers day, month and hour questions from it,
 * leaving leap years and month lengths to std::chrono.
 */
#include "server/Moment.h"

#include <fmt/format.h>

#include <chrono>

namespace torvane::server {
namespace {

constexpr int firstYear = 1970;
constexpr int monthsPerYear = 12;

std::chrono::year_month monthOf(const DateTime& date) {
    return std::chrono::year(date.year) / date.month;
}

} // namespace

// `date` is built from the member `seconds`, so `seconds` must stay declared before it.
Moment::Moment(int64_t msSince1970)
    : ms(msSince1970), seconds(msSince1970 / 1000), date(DateTime::fromSeconds(seconds)) {}

int Moment::dayNumber() const {
    return static_cast<int>(std::chrono::sys_days(monthOf(date) / date.day).time_since_epoch().count());
}

int Moment::monthNumber() const {
    // January 1970 is 0, so March 2026 is 56 * 12 + 2 = 674.
    return (date.year - firstYear) * monthsPerYear + date.month - 1;
}

int Moment::daysInMonth() const {
    return static_cast<int>(unsigned((monthOf(date) / std::chrono::last).day()));
}

int64_t Moment::secondsAtHour(int hour) const {
    return DateTime{date.year, date.month, date.day, hour}.toSeconds();
}

std::string Moment::dateText(int dayOfMonth) const {
    return fmt::format("{}/{:02}/{:02}", date.year, date.month, dayOfMonth);
}

} // namespace torvane::server
