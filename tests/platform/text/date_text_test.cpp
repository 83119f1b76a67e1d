/*
 * Checks how dates pass between typed text, the eight-position printed form, the stored field and
 * day numbers. Typed dates go through parseDayD1 and are turned back with civilDate for
 * comparison, with 2026 passed as the current year so that results don't depend on the clock. Day
 * 0 stands for no date in all three forms.
 */
#include "platform/text/date_text.h"

#include <gtest/gtest.h>

#include "platform/text/day_time.h"

using namespace quillery::text;

// The window covers a hundred years and ends at current + 20. For 2026 it is 1947 to 2046, so 46
// gives 2046 and 47 gives 1947; for 2090 it reaches into the next century, and 10 gives 2110.
TEST(DateText, CenturyWindowEndsTwentyYearsAhead) {
    struct Case {
        int yy, current, year;
    };
    const Case cases[] = {{24, 2026, 2024}, {46, 2026, 2046}, {47, 2026, 1947}, {99, 2026, 1999},
                          {0, 2026, 2000},  {5, 2090, 2105},  {10, 2090, 2110}, {11, 2090, 2011},
                          {99, 2085, 2099}, {0, 1999, 2000},  {20, 1999, 1920}, {19, 1999, 2019}};
    for (const Case& c : cases)
        EXPECT_EQ(yearOfTwoDigits(c.yy, c.current), c.year) << c.yy << " in " << c.current;
}

TEST(DateText, ReadsTypedDates) {
    struct Case {
        const char* typed;
        CivilDate date;  // year 0: refused
        const char* reason;
    };
    // A refusal has three reasons: the shape is wrong (a year of three digits counts as that), the
    // day isn't in the calendar, or the year is out of range.
    const Case cases[] = {
        {"3/07/24", {2024, 3, 7}, ""},
        {" 3/07/24", {2024, 3, 7}, ""},
        {"3/7/24", {2024, 3, 7}, ""},
        {"12-25-1899", {1899, 12, 25}, ""},
        {"1.2.99", {1999, 1, 2}, ""},
        {"2/29/24", {2024, 2, 29}, ""},
        {"2/30/24", {0, 0, 0}, "No such date"},
        {"2/29/23", {0, 0, 0}, "No such date"},
        {"13/01/24", {0, 0, 0}, "No such date"},
        {"0/10/24", {0, 0, 0}, "No such date"},
        {"1/1/1800", {0, 0, 0}, "Year outside 1801 to 9999"},
        {"3/07", {0, 0, 0}, "Not a date (month/day/year)"},
        {"3/07/024", {0, 0, 0}, "Not a date (month/day/year)"},
        {"march 7", {0, 0, 0}, "Not a date (month/day/year)"},
        {"3/x7/24", {0, 0, 0}, "Not a date (month/day/year)"},
        {"3//24", {0, 0, 0}, "Not a date (month/day/year)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Parsed<int32_t> r = parseDayD1(c.typed, 2026);
        if (c.date.year != 0) {
            ASSERT_TRUE(r.ok()) << r.reason();
            EXPECT_EQ(civilDate(r.value()), c.date);
        } else {
            EXPECT_FALSE(r.ok());
            EXPECT_EQ(r.reason(), c.reason);
        }
    }
    // Blank input is accepted as no date rather than refused.
    Parsed<int32_t> blank = parseDayD1("   ", 2026);
    ASSERT_TRUE(blank.ok());
    EXPECT_EQ(blank.value(), 0);
}

// The month is padded with a blank and the day with a zero. The century is dropped, so 1801 prints
// as 01, and a number without a date gives eight blanks.
TEST(DateText, FormatsEightPositions) {
    EXPECT_EQ(formatDayD1(*dayNumber(2024, 3, 7)), " 3/07/24");
    EXPECT_EQ(formatDayD1(*dayNumber(1999, 12, 25)), "12/25/99");
    EXPECT_EQ(formatDayD1(*dayNumber(1801, 1, 1)), " 1/01/01");
    EXPECT_EQ(formatDayD1(0), "        ");
    EXPECT_EQ(formatDayD1(kLastDay + 1), "        ");
}

TEST(DateText, StoredFormIsTheDayNumberAndAnythingElseIsFreeText) {
    EXPECT_EQ(dateFieldText(81637), "81637");
    EXPECT_EQ(dateFieldText(0), "");
    struct Case {
        const char* stored;
        // Empty means the field is free text; 0 means it holds no date.
        std::optional<int32_t> day;
    };
    // The valid numbers run from 4 to 2994626, so 3 and 2994627, one step outside at either end,
    // are taken as free text.
    const Case cases[] = {{"81637", 81637},
                          {"81637               ", 81637},
                          {"", 0},
                          {"    ", 0},
                          {"0", 0},
                          {"4", 4},
                          {"3", std::nullopt},
                          {"2994627", std::nullopt},
                          {"12345678", std::nullopt},
                          {"3/7/24", std::nullopt},
                          {"about 1990", std::nullopt},
                          {"-5", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(dayOfDateField(c.stored), c.day) << c.stored;
}
