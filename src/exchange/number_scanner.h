// Reads the number at the start of a numeric field of a comma-delimited line: the longest leading
// part that reads as a number, fed one character at a time so that it may cross buffer boundaries.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillery::exchange {

class NumberScanner {
  public:
    // `decimal`: a point, a fraction and an exponent may follow the digits (DECIMAL fields); without
    // it only an optional sign and digits are read (LONG and BYTE fields).
    explicit NumberScanner(bool decimal) : m_decimal(decimal) {}

    // Takes `c` if it continues the number and returns true; returns false (and takes nothing) at
    // the first character that cannot. An exponent mark without digits after it is taken but
    // counts for nothing, which gives the same value as stopping before it.
    bool feed(char c);

    // At least one digit was read; without one the field's value is zero.
    bool any() const { return m_digits; }

    // The number in hundredths, rounded half away from zero at the third decimal. False when the
    // rounded value lies outside -99999.99 to 99999.99 (`out` then unchanged).
    [[nodiscard]] bool cents(int32_t& out) const;
    // The integer read. False when it lies outside the 32-bit range (`out` then unchanged).
    [[nodiscard]] bool integer(int32_t& out) const;
    // The low 8 bits of the integer read (of its two's complement when negative).
    uint8_t lowByte() const;

    // The first characters taken, for messages.
    std::string_view text() const { return {m_text, m_textSize}; }

  private:
    enum class State : uint8_t { Start, Sign, Int, Point, Frac, Exp, ExpSign, ExpDigits };
    static constexpr int kKept = 8;  // significant digits kept: 7 for the value, 1 for rounding

    void digit(int d);

    bool m_decimal;
    State m_state = State::Start;
    bool m_negative = false;
    bool m_digits = false;
    // Decimal form: the significant digits d1 d2 ... (leading zeros dropped), and m_point, the
    // power of ten of the place just before d1: the number is 0.d1d2... * 10^(m_point + exponent).
    uint8_t m_sig[kKept] = {};
    int m_sigCount = 0;
    int64_t m_point = 0;
    int64_t m_exponent = 0;
    bool m_expNegative = false;
    // Integer form.
    uint64_t m_magnitude = 0;  // saturates above the 32-bit range
    unsigned m_mod256 = 0;
    char m_text[40] = {};
    unsigned m_textSize = 0;
};

}  // namespace quillery::exchange
