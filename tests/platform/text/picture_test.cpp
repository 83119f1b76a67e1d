/*
 * Pins how picture strings turn values into display text and typed text back into values. A string
 * becomes a Picture through the pic helper, format and parse are then checked against literal
 * results, and later tests feed the output of format straight back into parse. The picture decides
 * what parse hands back: a Decimal for decimals, a whole number for N3, text for s and d pictures.
 * Date tests that depend on the century pass 2026 to parse, so they do not drift with the clock.
 */
#include "platform/text/picture.h"

#include <gtest/gtest.h>

#include "platform/text/day_time.h"
#include "platform/text/packed.h"

using namespace quillery::text;

namespace {

// An unreadable picture is recorded as a failure without stopping the test, and the caller carries
// on with s1. The argument of value_or is evaluated on every call, so s1 must itself stay a
// readable form.
Picture pic(const char* text) {
    auto p = Picture::fromText(text);
    EXPECT_TRUE(p.has_value()) << text;
    return p.value_or(*Picture::fromText("s1"));
}

// Dereferences without checking, so it is only for amounts that fromCents accepts.
Decimal money(int64_t cents) { return *Decimal::fromCents(cents); }

}  // namespace

TEST(Picture, KnowsTheFormsItReads) {
    for (const char* good : {"s1", "s100", "s5000", "d1", "N$9.2B", "N3", "n9.2", "N5.1B"}) {
        EXPECT_TRUE(Picture::fromText(good).has_value()) << good;
    }
    // Covers a missing number (s, d, N), a zero width (s0), trailing characters (s12x, N9.2X) and
    // an unknown letter (x10).
    for (const char* bad : {"", "s", "s0", "s12x", "d2", "d", "N", "N$", "N3.3", "N9.2X", "x10", "N9.5"}) {
        EXPECT_FALSE(Picture::fromText(bad).has_value()) << bad;
    }
    EXPECT_EQ(pic("N$9.2B").width(), 9);
    EXPECT_EQ(pic("d1").kind(), Picture::Kind::Date);
}

TEST(Picture, TextShowsFirstCharacters) {
    EXPECT_EQ(pic("s5").format("Dune Messiah"), "Dune");  // the cut leaves no trailing blank
    EXPECT_EQ(pic("s7").format("Dune Messiah"), "Dune Me");
    EXPECT_EQ(pic("s10").format("Title     "), "Title");
    EXPECT_EQ(pic("s3").format("\xC3\xA9t\xC3\xA9s"), "\xC3\xA9t\xC3\xA9");  // "été", not a cut byte
    EXPECT_EQ(pic("s10").format(int64_t{1234}), "1234");
    EXPECT_EQ(pic("s10").format(money(-375)), "-3.75");
}

TEST(Picture, MoneyShowsDollarsInNinePositions) {
    const Picture p = pic("N$9.2B");
    // The comma appears only where it fits: $1,234.56 fills nine positions exactly, while
    // $12,345.67 would need ten and so becomes $12345.67. A sign takes a position too, so -123456
    // loses its comma. -$99999.99 is ten characters even without one and is shown whole. Zero is
    // blank because of the B.
    const std::pair<int64_t, const char*> cases[] = {
        {1250, "   $12.50"},   {0, "         "},       {5, "    $0.05"},
        {123456, "$1,234.56"}, {1234567, "$12345.67"}, {9999999, "$99999.99"},
        {-375, "   -$3.75"},   {-123456, "-$1234.56"}, {-9999999, "-$99999.99"}};
    for (auto [cents, shown] : cases) EXPECT_EQ(p.format(money(cents)), shown) << cents;
    EXPECT_EQ(p.formatCents(1234567890), "$12345678.90");  // a total wider than the picture, in full
    // Text that reads as a number is laid out like an amount, and other text passes through
    // unchanged.
    EXPECT_EQ(p.format("12.5"), "   $12.50");
    EXPECT_EQ(p.format("n/a"), "n/a");
    EXPECT_EQ(pic("N$9.2").format(Decimal()), "    $0.00");
}

TEST(Picture, WholeNumbersRightAligned) {
    const Picture p = pic("N3");
    EXPECT_EQ(p.format(int64_t{7}), "  7");
    EXPECT_EQ(p.format(int64_t{0}), "  0");
    EXPECT_EQ(p.format(int64_t{-5}), " -5");
    EXPECT_EQ(p.format(int64_t{999}), "999");
    EXPECT_EQ(p.format(int64_t{1234}), "1234");  // never cut
    EXPECT_EQ(p.format(money(1250)), " 13");     // rounded half away from zero
    EXPECT_EQ(p.format(money(-1250)), "-13");
    EXPECT_EQ(pic("N3B").format(int64_t{0}), "   ");
    // A literal 0 could also convert to a null pointer, so this pins that it is taken as a number.
    EXPECT_EQ(p.format(0), "  0");  // plain ints and record numbers
    EXPECT_EQ(p.format(LeInt32(42)), " 42");
    EXPECT_EQ(p.format(PictureValue(0)), "  0");
}

TEST(Picture, DateShowsStoredDaysAndKeepsFreeText) {
    const Picture p = pic("d1");
    const int32_t day = *dayNumber(2024, 3, 7);
    // A day number stored as digits in a text is shown as a date, just like the same number held
    // as an integer.
    EXPECT_EQ(p.format(std::to_string(day)), " 3/07/24");
    EXPECT_EQ(p.format(int64_t{day}), " 3/07/24");
    EXPECT_EQ(p.format(""), "        ");
    EXPECT_EQ(p.format(int64_t{0}), "        ");
    EXPECT_EQ(p.format("about 1990          "), "about 1990");
    EXPECT_EQ(p.format(int64_t{-7}), "-7");
}

TEST(Picture, ReadsBackWhatWasTyped) {
    struct Case {
        const char* picture;
        const char* typed;
        PictureValue value;  // when accepted
        const char* reason;  // "" when accepted
    };
    const int32_t march7 = *dayNumber(2024, 3, 7);
    // The sign counts as a position in N3, so -99 fits and -100 does not. An accepted date comes
    // back as the day number in text form. Width in s5 is counted in characters: the accented
    // sample is seven bytes but five characters.
    const Case cases[] = {
        {"N$9.2B", "$1,234.56", money(123456), ""},
        {"N$9.2B", "   $12.50", money(1250), ""},
        {"N$9.2B", "", money(0), ""},
        {"N$9.2B", "-3.5", money(-350), ""},
        {"N$9.2B", "100000", {}, "Above 99999.99"},
        {"N$9.2B", "1.005", {}, "More than two decimals"},
        {"N$9.2B", "12a", {}, "Not a number"},
        {"N5.1", "12.25", {}, "At most one decimal"},
        {"N5.1", "12.2", money(1220), ""},
        {"N3", "  7", int64_t{7}, ""},
        {"N3", "-99", int64_t{-99}, ""},
        {"N3", "999", int64_t{999}, ""},
        {"N3", "1000", {}, "Too long for 3 positions"},
        {"N3", "123456789", {}, "Too long for 3 positions"},
        {"N3", "-100", {}, "Too long for 3 positions"},
        {"N3", "1.5", {}, "Whole number expected"},
        {"N3", "x", {}, "Not a number"},
        {"d1", " 3/07/24", std::to_string(march7), ""},
        {"d1", "", "", ""},
        {"d1", "2/30/24", {}, "No such date"},
        {"d1", "soon", {}, "Not a date (month/day/year)"},
        {"s5", "Emma ", "Emma", ""},
        {"s5", "\xC3\xA9t\xC3\xA9s!", "\xC3\xA9t\xC3\xA9s!", ""},
        {"s5", "Persuasion", {}, "At most 5 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " <" + c.typed + ">");
        Parsed<PictureValue> r = pic(c.picture).parse(c.typed, 2026);
        EXPECT_EQ(r.ok(), *c.reason == '\0') << r.reason();
        if (r.ok()) {
            EXPECT_EQ(r.value(), c.value);
        } else {
            EXPECT_EQ(r.reason(), c.reason);
        }
    }
}

TEST(Picture, FormattedTextReadsBackToTheSameValue) {
    const Picture money9 = pic("N$9.2B");
    // Zero is formatted as blanks and must still read as 0, and -9999999 takes ten characters, one
    // more than the picture is wide.
    for (int64_t cents : {0LL, 1LL, -1LL, 1250LL, 123456LL, 1234567LL, 9999999LL, -9999999LL}) {
        Parsed<PictureValue> r = money9.parse(money9.format(money(cents)));
        ASSERT_TRUE(r.ok()) << cents << ": " << r.reason();
        EXPECT_EQ(r.value().decimal().cents(), cents);
    }
    const Picture d1 = pic("d1");
    // Only two digits of the year are displayed, so with 2026 as the reference 50 must come back
    // as 1950 and 46 as 2046.
    for (int32_t day : {*dayNumber(1950, 1, 1), *dayNumber(2024, 12, 31), *dayNumber(2046, 6, 1)}) {
        Parsed<PictureValue> r = d1.parse(d1.format(int64_t{day}), 2026);
        ASSERT_TRUE(r.ok()) << r.reason();
        EXPECT_EQ(r.value().whole(), day);
    }
}

TEST(Picture, AnUneditedFieldKeepsItsStoredValue) {
    const Picture d1 = pic("d1");
    // The text equals what the stored value displays, so the stored value is returned with its
    // trailing blanks, although it would not parse as a date. Changing one character, as below,
    // sends it through parsing and it is refused.
    Parsed<PictureValue> kept = d1.parseEdited("about 1990", PictureValue("about 1990          "));
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value().text(), "about 1990          ");
    EXPECT_FALSE(d1.parseEdited("about 1991", PictureValue("about 1990")).ok());
    Parsed<PictureValue> typed = d1.parseEdited("1/2/03", PictureValue("about 1990"));
    ASSERT_TRUE(typed.ok());
    EXPECT_EQ(typed.value().whole(), *dayNumber(2003, 1, 2));
}

TEST(PictureValue, HandsTheValueToAnyKindOfVariable) {
    EXPECT_EQ(PictureValue(money(1250)).text(), "12.50");
    EXPECT_EQ(PictureValue(money(1250)).whole(), 13);
    EXPECT_EQ(PictureValue(int64_t{12}).decimal().cents(), 1200);
    EXPECT_EQ(PictureValue(int64_t{12}).text(), "12");
    EXPECT_EQ(PictureValue("81637 ").whole(), 81637);
    EXPECT_EQ(PictureValue("free").whole(), 0);
    EXPECT_EQ(PictureValue("$3.50").decimal().cents(), 350);
    // An amount too large to convert gives 0 instead of a clipped value.
    EXPECT_EQ(PictureValue(int64_t{100000}).decimal().cents(), 0);
}
