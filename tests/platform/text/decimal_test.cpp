/*
 * Checks amounts of two decimals, held as whole cents from -9999999 to 9999999: reading them from
 * text, formatting them and packing them. Two readers share one table-driven helper: parse takes
 * what a person types, and parseRounded takes longer numbers and exponents and rounds them. Both
 * refuse with a reason when the amount is out of range.
 */
#include "platform/text/decimal.h"

#include <gtest/gtest.h>

using namespace quillery::text;

namespace {

struct Case {
    const char* text;
    bool ok;
    int64_t cents;       // when ok
    const char* reason;  // when refused
};

// The reader is passed as a pointer, so both parse functions run through the same checks. A
// refused text must still yield a value of zero cents.
void expectCases(const Case* cases, size_t n, Parsed<Decimal> (*read)(std::string_view)) {
    for (size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        Parsed<Decimal> r = read(c.text);
        EXPECT_EQ(r.ok(), c.ok) << r.reason();
        if (c.ok) {
            EXPECT_EQ(r.value().cents(), c.cents);
        } else {
            EXPECT_EQ(r.reason(), c.reason);
            EXPECT_EQ(r.value().cents(), 0);
        }
    }
}

}  // namespace

TEST(Decimal, ParsesWhatAUserTypes) {
    // Blank input is zero here. The sign may stand before or after the dollar sign, commas must
    // set off groups of three, and a third decimal is refused rather than rounded.
    const Case cases[] = {
        {"12.5", true, 1250, ""},
        {"-3", true, -300, ""},
        {"$1,234.56", true, 123456, ""},
        {"  $ 12.50 ", true, 1250, ""},
        {"-$3.75", true, -375, ""},
        {"$-3.75", true, -375, ""},
        {"+7", true, 700, ""},
        {".5", true, 50, ""},
        {"5.", true, 500, ""},
        {"", true, 0, ""},
        {"   ", true, 0, ""},
        {"000099999.99", true, 9999999, ""},
        {"-99999.99", true, -9999999, ""},
        {"12,345,678", false, 0, "Above 99999.99"},
        {"100000", false, 0, "Above 99999.99"},
        {"-100000.00", false, 0, "Below -99999.99"},
        {"1.234", false, 0, "More than two decimals"},
        {"1,23", false, 0, "Misplaced comma"},
        {",123", false, 0, "Misplaced comma"},
        {"12a", false, 0, "Not a number"},
        {"abc", false, 0, "Not a number"},
        {"$", false, 0, "Not a number"},
        {".", false, 0, "Not a number"},
        {"--3", false, 0, "Not a number"},
        {"1.5e3", false, 0, "Not a number"},
    };
    expectCases(cases, std::size(cases), &Decimal::parse);
}

TEST(Decimal, RoundsLongerNumbersHalfAwayFromZero) {
    // The range is tested after rounding: 99999.994 becomes 99999.99 and passes, while 99999.995
    // becomes 100000.00 and is refused. Unlike in parse, blank input and commas are refused and an
    // exponent is allowed.
    const Case cases[] = {
        {"2.345", true, 235, ""},
        {"-2.345", true, -235, ""},
        {"2.3449999", true, 234, ""},
        {"0.005", true, 1, ""},
        {"-0.004", true, 0, ""},
        {"1.5e3", true, 150000, ""},
        {"12345E-2", true, 12345, ""},
        {"1e-9", true, 0, ""},
        {"0.1", true, 10, ""},
        {"99999.994", true, 9999999, ""},
        {"99999.995", false, 0, "Above 99999.99"},
        {"-99999.995", false, 0, "Below -99999.99"},
        {"1e999999999", false, 0, "Above 99999.99"},
        {"000000000000000000001.00", true, 100, ""},
        {"1.", true, 100, ""},
        {"", false, 0, "Not a number"},
        {"1e", false, 0, "Not a number"},
        {"1,000", false, 0, "Not a number"},
    };
    expectCases(cases, std::size(cases), &Decimal::parseRounded);
}

TEST(Decimal, FormatsWithTwoDecimals) {
    const std::pair<int64_t, const char*> cases[] = {{1250, "12.50"},       {-375, "-3.75"}, {0, "0.00"},
                                                     {9999999, "99999.99"}, {-5, "-0.05"},   {7, "0.07"}};
    for (auto [cents, text] : cases) EXPECT_EQ(Decimal::fromCents(cents)->toString(), text);
    // formatCents takes any 64-bit count, beyond the range of Decimal. INT64_MIN is the hard case,
    // as its positive counterpart doesn't fit in the type.
    EXPECT_EQ(formatCents(123456789012), "1234567890.12");
    EXPECT_EQ(formatCents(INT64_MIN), "-92233720368547758.08");
}

TEST(Decimal, RefusesCentsOutsideTheRangeAndRoundTripsThePackedImage) {
    // 9999999 is the largest count allowed, so these are the first ones refused on either side.
    EXPECT_FALSE(Decimal::fromCents(10000000).has_value());
    EXPECT_FALSE(Decimal::fromCents(-10000000).has_value());
    for (int64_t cents : {0LL, 1LL, -1LL, 1250LL, -9999999LL, 9999999LL, 1234567LL}) {
        SCOPED_TRACE(cents);
        Decimal d = *Decimal::fromCents(cents);
        EXPECT_EQ(Decimal::fromPacked(d.packed()), d);
    }
}
