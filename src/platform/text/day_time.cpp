// Conversions between day numbers and calendar dates, by the proleptic Gregorian calendar (the
// civil-date algorithm counts days from 1 March of year 0, so leap days fall at the end of a year).
#include "platform/text/day_time.h"

#include <chrono>
#include <ctime>

namespace quillery::text {
namespace {

// Days from 1 January 1970 to the given date.
int64_t daysFromCivil(int64_t y, int m, int d) {
    // January and February count as months of the year before, which puts 29 February last in its
    // year.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted to round down: year -1
    // belongs to era -1, not 0, and `yoe` stays in 0 .. 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months are numbered from March as 0, and the formula gives the days before each: April is 1,
    // so (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 is the distance from 1 March of year 0 to 1
    // January 1970.
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil; both must keep the same offset and the same year starting in
// March.
CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing. On the last day of an era, 146096
    // becomes 145999, which gives year 399 rather than 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the previous year, so they get one year back.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// dayNumber subtracts this and civilDate adds it, so stored day numbers depend on it. 1 January
// 1801 is four days later, hence day 4.
const int64_t kDayZero = daysFromCivil(1800, 12, 28);

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool dateExists(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes kDays.
    if (month < 1 || month > 12 || day < 1) return false;
    int last = kDays[month - 1] + (month == 2 && leapYear(year) ? 1 : 0);
    return day <= last;
}

std::optional<int32_t> dayNumber(int year, int month, int day) {
    if (year < 1801 || year > 9999 || !dateExists(year, month, day)) return std::nullopt;
    return static_cast<int32_t>(daysFromCivil(year, month, day) - kDayZero);
}

std::optional<int32_t> dayNumber(const CivilDate& date) { return dayNumber(date.year, date.month, date.day); }

CivilDate civilDate(int32_t day) { return civilFromDays(kDayZero + day); }

std::optional<int32_t> timeCount(int hour, int minute, int second, int hundredth) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || hundredth < 0 ||
        hundredth > 99)
        return std::nullopt;
    // The added 1 keeps 0 free for "no time"; the largest result is 8639999 + 1 = 8640000.
    return hour * 360000 + minute * 6000 + second * 100 + hundredth + 1;
}

std::optional<int32_t> timeCount(const ClockTime& t) {
    return timeCount(t.hour, t.minute, t.second, t.hundredth);
}

std::optional<ClockTime> clockTime(int32_t count) {
    if (count < kMidnight || count > kLastTime) return std::nullopt;
    int32_t h = count - 1;
    return ClockTime{h / 360000, h / 6000 % 60, h / 100 % 60, h % 100};
}

DayAndTime currentDayAndTime() {
    using namespace std::chrono;
    const auto clock = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(clock);
    std::tm local{};
    localtime_r(&secs, &local);
    // to_time_t may round; take the hundredths from the part of the second after `secs`.
    auto sub = duration_cast<milliseconds>(clock - system_clock::from_time_t(secs)).count();
    // If `secs` was rounded up, the difference is negative and counts as 0.
    int hundredth = sub < 0 ? 0 : static_cast<int>(sub / 10 > 99 ? 99 : sub / 10);
    DayAndTime r;
    r.day = dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(0);
    r.time =
        timeCount(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, hundredth).value_or(0);
    return r;
}

// today() and now() each read the clock, so a pair that must agree has to come from one
// currentDayAndTime() call.
int32_t today() { return currentDayAndTime().day; }
int32_t now() { return currentDayAndTime().time; }

}  // namespace quillery::text
