// The d1 date form and the stored date text; see date_text.h for the century rule.
#include "platform/text/date_text.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/text/day_time.h"

namespace quillery::text {
namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Empty text counts as not digits, so a missing part, as in "3//24", is refused by parseDayD1.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// There is no overflow or character check here: callers first run allDigits and limit the length
// to at most seven digits.
int toInt(std::string_view digits) {
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

std::string dateFieldText(int32_t day) { return day == 0 ? std::string() : std::to_string(day); }

std::optional<int32_t> dayOfDateField(std::string_view stored) {
    std::string_view s = trimBlanks(stored);
    if (s.empty()) return 0;
    // Seven digits is the width of kLastDay and fits an int. Leading zeros count towards the
    // length, so "00081234" is not a date.
    if (!allDigits(s) || s.size() > 7) return std::nullopt;
    int v = toInt(s);
    if (v == 0) return 0;
    if (v < kFirstDay || v > kLastDay) return std::nullopt;
    return v;
}

int yearOfTwoDigits(int yy, int currentYear) {
    // Starts in the current century, then shifts by at most one. With 2026, 46 stays 2046, but 47
    // gives 2047, past the limit of 2046, and becomes 1947.
    int year = currentYear / 100 * 100 + yy;
    if (year > currentYear + 20) year -= 100;
    // This matters late in a century: with 1985, 05 first gives 1905, which is below 1906, and
    // becomes 2005.
    if (year < currentYear - 79) year += 100;
    return year;
}

int currentYear() { return civilDate(today()).year; }

std::string formatDayD1(int32_t day) {
    // civilDate does no range check, so it is done here; 0 lies below kFirstDay and so gives
    // blanks too.
    if (day < kFirstDay || day > kLastDay) return std::string(8, ' ');
    CivilDate d = civilDate(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d/%02d/%02d", d.month, d.day, d.year % 100);
    return buf;
}

Parsed<int32_t> parseDayD1(std::string_view typed, int currentYear) {
    std::string_view s = trimBlanks(typed);
    if (s.empty()) return Parsed<int32_t>::accept(0);
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the last character so that the final part, which has no separator after
    // it, is also stored.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '/' || s[i] == '-' || s[i] == '.') {
            parts.push_back(trimBlanks(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    const char* kShape = "Not a date (month/day/year)";
    if (parts.size() != 3) return Parsed<int32_t>::reject(kShape);
    for (auto p : parts)
        if (!allDigits(p)) return Parsed<int32_t>::reject(kShape);
    if (parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() == 3 || parts[2].size() > 4)
        return Parsed<int32_t>::reject(kShape);
    int year = toInt(parts[2]);
    // The number of digits typed decides, not the value: "24" goes through the century rule, while
    // "0024" is the year 24 and is refused below.
    if (parts[2].size() <= 2) year = yearOfTwoDigits(year, currentYear);
    // dayNumber returns nullopt for a bad year as well, so testing the year first is what gives it
    // its own message.
    if (year < 1801 || year > 9999) return Parsed<int32_t>::reject("Year outside 1801 to 9999");
    auto day = dayNumber(year, toInt(parts[0]), toInt(parts[1]));
    if (!day) return Parsed<int32_t>::reject("No such date");
    return Parsed<int32_t>::accept(*day);
}

}  // namespace quillery::text
