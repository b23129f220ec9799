/*
 * Checks how the client learns the server's time and counts down from it. TimeControl asks for the
 * date through api.account and keeps its distance from the device clock; the daily and interval
 * counters read their time from it. The tests move time with engine.stepFor or clock.advance and
 * supply the date with answerWith.
 */
#include "client/ClientFixture.h"
#include "client/Countdown.h"
#include "client/TimeControl.h"

namespace torvane {

namespace {

/// The device shows 04:59 on the 31st of March.
class ServerClock : public ClientTest {
protected:
    // The day is fixed at the last of March, so a step to the next day also crosses a month.
    // Doubled braces are literal ones to fmt.
    void answerWith(int hour, int minute) {
        http->answer(
            {.body = fmt::format(
                 R"({{"status": 1, "content": {{"year": 2026, "month": 3, "day": 31, "hour": {}, "minute": {}}}}})",
                 hour, minute)});
    }

    TimeControl time{engine, api.account};
};

TEST_F(ServerClock, AsksUntilADateComesPromptly) {
    http->fail();
    engine.stepFor(2050);
    http->succeed({});
    // Asking must go on even after the engine's timers are all cancelled.
    engine.timers().cancelAll();
    engine.stepFor(4100);
    // Two requests are answered and two are open, as asking repeats without waiting for a reply.
    // The 01:00 answer is refused; 11:59 is taken and ends the asking.
    ASSERT_EQ(http->sent.size(), 4U);
    answerWith(1, 0);
    EXPECT_FALSE(time.getCurrentDateTime());
    answerWith(11, 59);
    engine.stepFor(5000);
    EXPECT_EQ(http->sent.size(), 4U);
    // The server's 11:59 less the device's 04:59 is seven hours.
    EXPECT_EQ(time.getTimeInterval(0), 7 * 3600);
    EXPECT_EQ(fallback.shown, "");

    // Suspending drops the confirmed date but keeps the offset for getCurrentNetworkTime; resuming
    // asks again at once.
    engine.onSystem.emit(SystemEvent::Suspend);
    EXPECT_FALSE(time.getCurrentDateTime());
    EXPECT_EQ(time.getCurrentNetworkTime(), clock.nowSeconds() + 7 * 3600);
    engine.onSystem.emit(SystemEvent::Resume);
    answerWith(12, 0);
    EXPECT_EQ(time.getCurrentDateTime()->hour, 12);
}

TEST_F(ServerClock, CountsDownToTheNextRefreshHour) {
    // The hours need not be sorted, and 24 stands for the midnight that ends the day.
    const DailyTimeController shop(time, {24, 12, 13, 20});
    const DailyTimeController mornings(time, {9});
    EXPECT_FALSE(shop.getRemainingRefreshTime("#M"));
    answerWith(11, 59);
    EXPECT_EQ(shop.getRemainingRefreshTime("#H:#M:#S"), "00:01:00");
    EXPECT_EQ(mornings.getNextRefreshTime(), (DateTime{2026, 4, 1, 9}.toSeconds()));
    // At exactly 12:00 that hour no longer counts as next, so the wait is the full hour to 13:00.
    clock.advance(60'000);
    EXPECT_EQ(shop.getRemainingRefreshTime("#H:#M:#S"), "01:00:00");
    clock.advance(8 * 3'600'000);
    EXPECT_EQ(shop.getNextRefreshTime(), (DateTime{2026, 4, 1}.toSeconds()));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; capital H, M and S pad to two digits,
    // small letters do not.
    EXPECT_EQ(fillCountdown("#D #H:#M:#S #h:#m:#s", 86400 + 3725), "1 01:02:05 1:2:5");
}

TEST_F(ServerClock, AnIntervalFiresOnceAtTheFirstReadAfterItsEnd) {
    answerWith(11, 59);
    int fired = 0;
    DailyTimeNext draw(time, clock.nowMs(), 300, [&] { ++fired; });
    // Exactly at the end the counter still reads 00:00 without firing; the first read past it
    // fires and returns nothing.
    clock.advance(300'000);
    EXPECT_EQ(draw.getRemainingRefreshTime("#M:#S"), "00:00");
    clock.advance(1000);
    EXPECT_FALSE(draw.getRemainingRefreshTime("#M:#S"));
    EXPECT_FALSE(draw.getRemainingRefreshTime("#M:#S"));
    EXPECT_EQ(fired, 1);
    draw.setNowTimer(clock.nowMs());
    EXPECT_EQ(draw.getRemainingRefreshTime("#M:#S"), "05:00");
}

} // namespace

} // namespace torvane
