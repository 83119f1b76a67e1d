/*
 * Checks the conversions between calendar dates and day numbers and between clock times and time
 * counts, then the reading of the current day and time. Known points fix the numbering, and a walk
 * over the whole range shows that it has no gaps. The clock test brackets the reading between two
 * others, since the time moves on while it runs.
 */
#include "platform/text/day_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

using namespace quillery::text;

TEST(DayNumber, FixedPointsOfTheCalendar) {
    struct Case {
        CivilDate date;
        int32_t day;
    };
    const Case cases[] = {
        {{1801, 1, 1}, 4},     {{1801, 1, 2}, 5},      {{1801, 3, 1}, 63},    {{1900, 3, 1}, 36222},
        {{1970, 1, 1}, 61730}, {{2000, 2, 29}, 72746}, {{2024, 7, 3}, 81637}, {{9999, 12, 31}, 2994626},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(dayNumber(c.date), c.day);
        EXPECT_EQ(civilDate(c.day), c.date);
    }
    // Day 4 is 1801-01-01, so day 0 falls four days earlier. civilDate still answers here,
    // although dayNumber refuses dates in 1800.
    EXPECT_EQ(civilDate(0), (CivilDate{1800, 12, 28}));
}

TEST(DayNumber, RoundTripsEveryDayAndStepsByOne) {
    // Starting a day before the range, at 1800-12-31, lets the first pass check its step like the
    // others.
    CivilDate prev = civilDate(kFirstDay - 1);
    for (int32_t day = kFirstDay; day <= kLastDay; ++day) {
        CivilDate d = civilDate(day);
        ASSERT_TRUE(dateExists(d.year, d.month, d.day)) << day;
        ASSERT_EQ(dayNumber(d), day);
        bool nextDay = (d.day == prev.day + 1 && d.month == prev.month) ||
                       (d.day == 1 && (d.month == prev.month + 1 || (d.month == 1 && prev.month == 12)));
        ASSERT_TRUE(nextDay) << day;
        prev = d;
    }
}

TEST(DayNumber, RefusesDatesThatDoNotExistOrLieOutside) {
    // 1900 is no leap year but 2000 is, as centuries must divide by 400.
    const CivilDate refused[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 2, 30},  {2024, 4, 31}, {2024, 13, 1},
                                 {2024, 0, 1},  {2024, 1, 0},  {1800, 12, 31}, {10000, 1, 1}};
    for (const CivilDate& d : refused)
        EXPECT_FALSE(dayNumber(d).has_value()) << d.year << "-" << d.month << "-" << d.day;
    EXPECT_TRUE(dayNumber(2000, 2, 29).has_value());
}

TEST(TimeCount, ConvertsBothWays) {
    struct Case {
        ClockTime time;
        int32_t count;
    };
    // The count is hundredths of a second since midnight plus one: 1:02:03.04 is 3723 * 100 + 4 +
    // 1 = 372305. Midnight is therefore 1, and 0 is no time.
    const Case cases[] = {
        {{0, 0, 0, 0}, 1}, {{0, 0, 0, 1}, 2}, {{1, 2, 3, 4}, 372305}, {{23, 59, 59, 99}, 8640000}};
    for (const Case& c : cases) {
        EXPECT_EQ(timeCount(c.time), c.count);
        EXPECT_EQ(clockTime(c.count), c.time);
    }
    EXPECT_FALSE(timeCount(24, 0, 0, 0).has_value());
    EXPECT_FALSE(timeCount(0, 60, 0, 0).has_value());
    EXPECT_FALSE(timeCount(0, 0, 0, 100).has_value());
    EXPECT_FALSE(clockTime(0).has_value());
    EXPECT_FALSE(clockTime(8640001).has_value());
}

TEST(Clock, TodayAndNowFollowTheLocalClock) {
    // The same clock the program reads: time() may run a tick behind it, across a second's edge.
    using std::chrono::system_clock;
    std::time_t before = system_clock::to_time_t(system_clock::now());
    DayAndTime t = currentDayAndTime();
    std::time_t after = system_clock::to_time_t(system_clock::now());
    std::tm a{}, b{};
    localtime_r(&before, &a);
    localtime_r(&after, &b);
    // std::tm counts years from 1900 and months from 0.
    auto day = [](const std::tm& tm) { return *dayNumber(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday); };
    EXPECT_GE(t.day, day(a));
    EXPECT_LE(t.day, day(b));
    ASSERT_TRUE(clockTime(t.time).has_value());
    // Past midnight the count starts again, so the bounds hold only within one day. std::tm has no
    // hundredths, hence 0 below and 99 above.
    if (a.tm_yday == b.tm_yday) {
        EXPECT_GE(t.time, *timeCount(a.tm_hour, a.tm_min, a.tm_sec, 0));
        EXPECT_LE(t.time, *timeCount(b.tm_hour, b.tm_min, b.tm_sec, 99));
    }
    // Read later than t, so it may already be the next day.
    EXPECT_GE(today(), t.day);
}
