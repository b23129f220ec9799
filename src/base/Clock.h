#pragma once

#include <atomic>
#include <cstdint>

namespace torvane {

/// The wall clock. Whoever needs the date is handed one, so that tests can let days pass.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970.
    virtual int64_t nowMs() const = 0;

    int64_t nowSeconds() const { return nowMs() / 1000; }
};

class SystemClock final : public Clock {
public:
    int64_t nowMs() const override;
};

/// A clock that moves only when told to. A server thread may read it meanwhile.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t nowMs) : nowMs_(nowMs) {}

    int64_t nowMs() const override { return nowMs_; }
    void set(int64_t nowMs) { nowMs_ = nowMs; }
    void advance(int64_t ms) { nowMs_ += ms; }

private:
    std::atomic<int64_t> nowMs_;
};

/// A date and time in the local time zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime fromSeconds(int64_t secondsSince1970);

    /// Seconds since 1970. Fields beyond their range carry over, so day 32 is in the next month.
    int64_t toSeconds() const;

    bool operator==(const DateTime&) const = default;
};

} // namespace torvane
