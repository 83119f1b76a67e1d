// Dates as the user sees and types them (the "d1" form " 3/07/24": month, day, two-digit year) and
// the stored form of the date text fields of a book (buy date, date given, date lent).
//
// Stored form: a date text field holds the day number as plain decimal digits ("81234"); a blank
// field holds no date. Any other text (free text from an older file, "about 1990") is not a date:
// it is shown unchanged and kept as it is until the user types a date over it.
//
// Century rule for two-digit years: a sliding window of 100 years that ends 20 years after the
// current year. With 2026 as the current year, 00 .. 46 are 2000 .. 2046 and 47 .. 99 are
// 1947 .. 1999. Four-digit years are taken as typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/parsed.h"

namespace quillery::text {

// The stored text of a day number: its decimal digits, or "" for 0 (no date).
std::string dateFieldText(int32_t day);

// The day number a stored date text holds: 0 for a blank text, the day for digits that form a valid
// day number (kFirstDay .. kLastDay, blanks around allowed); nullopt for any other text.
std::optional<int32_t> dayOfDateField(std::string_view stored);

// The full year of a two-digit year `yy` (0 .. 99) by the century rule above.
int yearOfTwoDigits(int yy, int currentYear);

// The current year by the local clock.
int currentYear();

// A day number as eight positions: month with a leading zero shown as a blank, "/", two-digit day,
// "/", the last two digits of the year (" 3/07/24", "12/25/99"). Eight blanks for 0 and for a number
// outside kFirstDay .. kLastDay.
std::string formatDayD1(int32_t day);

// What a user typed into a date: month, day and year separated by "/", "-" or "."; month and day of
// one or two digits, the year of one or two digits (century rule, against `currentYear`) or four.
// Blanks around it are ignored; a blank text reads as 0 (no date). Refused: any other shape
// ("Not a date"), a date that does not exist such as 2/30/24 ("No such date"), and years outside
// 1801 .. 9999.
Parsed<int32_t> parseDayD1(std::string_view typed, int currentYear);

}  // namespace quillery::text
