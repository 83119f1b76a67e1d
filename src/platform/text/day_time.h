// Dates and times as the record stores them: a day number counts days from 28 December 1800 (day 0),
// so day 4 is 1 January 1801 and day 2994626 is 31 December 9999; a time count is hundredths of a
// second since midnight plus one, so 1 is midnight and 8640000 is 23:59:59.99.
#pragma once

#include <cstdint>
#include <optional>

namespace quillery::text {

inline constexpr int32_t kFirstDay = 4;        // 1 January 1801
inline constexpr int32_t kLastDay = 2994626;   // 31 December 9999
inline constexpr int32_t kMidnight = 1;        // 00:00:00.00
inline constexpr int32_t kLastTime = 8640000;  // 23:59:59.99

struct CivilDate {
    int year = 0;
    int month = 0;  // 1 .. 12
    int day = 0;    // 1 .. 31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct ClockTime {
    int hour = 0;       // 0 .. 23
    int minute = 0;     // 0 .. 59
    int second = 0;     // 0 .. 59
    int hundredth = 0;  // 0 .. 99
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// True when the date exists in the proleptic Gregorian calendar (30 February does not).
bool dateExists(int year, int month, int day);

// The day number of a date from 1 January 1801 to 31 December 9999; nullopt for a date that does not
// exist or lies outside that span.
std::optional<int32_t> dayNumber(int year, int month, int day);
std::optional<int32_t> dayNumber(const CivilDate& date);

// The date of a day number. Meant for kFirstDay .. kLastDay; other numbers give the date they count
// to (day 0 is 28 December 1800) without any check.
CivilDate civilDate(int32_t day);

// The time count of a time of day; nullopt when a part is out of its range.
std::optional<int32_t> timeCount(int hour, int minute, int second, int hundredth);
std::optional<int32_t> timeCount(const ClockTime& time);

// The time of day of a time count in kMidnight .. kLastTime; nullopt for any other count (0 is
// "no time", not midnight).
std::optional<ClockTime> clockTime(int32_t count);

// A day number and a time count taken from one reading of the system clock, in local time, so that
// the two agree even across midnight.
struct DayAndTime {
    int32_t day = 0;
    int32_t time = 0;
};
DayAndTime currentDayAndTime();

// Today's day number and the time count now, in local time.
int32_t today();
int32_t now();

}  // namespace quillery::text
