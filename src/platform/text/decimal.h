// DECIMAL(7,2) as a value: an exact count of hundredths in -99999.99 .. 99999.99, read from and
// written to text without any floating point. PackedDecimal (packed.h) is its form in a record image.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/packed.h"
#include "platform/text/parsed.h"

namespace quillery::text {

// The reasons Decimal::parse and Decimal::parseRounded give for a value beyond the range.
inline constexpr const char* kAboveDecimalRange = "Above 99999.99";
inline constexpr const char* kBelowDecimalRange = "Below -99999.99";

class Decimal {
  public:
    static constexpr int64_t kMaxCents = 9999999;  // 99999.99

    // Zero.
    constexpr Decimal() = default;

    // The value of `cents` hundredths; nullopt when it lies outside +-kMaxCents (never wrapped).
    static std::optional<Decimal> fromCents(int64_t cents);
    // The value a record field holds. Every packed image is in range, so this cannot fail.
    static Decimal fromPacked(const PackedDecimal& packed);

    // What a user types: blanks around it are ignored; an optional sign ("-" or "+", before or after
    // an optional "$"); digits, optionally grouped by commas in threes ("1,234"); an optional point
    // with at most two decimals. A blank text reads as zero. Refused: letters and other characters,
    // badly placed commas, more than two decimals, and values beyond +-99999.99.
    static Parsed<Decimal> parse(std::string_view typed);

    // A plain number as another program writes it: optional sign, digits, optional point and
    // fraction, optional exponent ("1.5e3"). The whole text must be the number. More than two
    // decimals are rounded half away from zero (2.345 -> 2.35, -2.345 -> -2.35), exactly, on the
    // decimal digits. Refused: an empty or malformed text and a result beyond +-99999.99.
    static Parsed<Decimal> parseRounded(std::string_view number);

    int64_t cents() const { return m_cents; }
    bool zero() const { return m_cents == 0; }
    PackedDecimal packed() const;

    // Two decimals, a leading "-" when negative, no grouping, at least one integer digit:
    // "12.50", "-3.75", "0.00", "99999.99".
    std::string toString() const;

    friend auto operator<=>(const Decimal&, const Decimal&) = default;

  private:
    explicit constexpr Decimal(int64_t cents) : m_cents(cents) {}

    int64_t m_cents = 0;
};

// Writes a count of hundredths of any size with two decimals, like Decimal::toString (for totals
// that may exceed the range of one field).
std::string formatCents(int64_t cents);

}  // namespace quillery::text
