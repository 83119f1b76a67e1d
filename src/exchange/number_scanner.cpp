// The numeric fields' reader: exact decimal arithmetic on the digits, no floating point.
#include "exchange/number_scanner.h"

namespace quillery::exchange {

namespace {
// Reads a number one character at a time and keeps two accounts of it. feed() is a state machine
// that passes each digit before the exponent to digit(), which updates a whole-number magnitude
// with its remainder, and a short list of significant digits with their place. integer() and
// lowByte() answer from the first account, cents() from the second. They change nothing, and are
// meaningful once feeding has stopped.
constexpr uint64_t kSaturated = uint64_t(1) << 33;
// Growth stops once the exponent reaches this, so it never passes 9999999 and cannot overflow.
constexpr int64_t kExponentCap = 1000000;
}  // namespace

void NumberScanner::digit(int d) {
    m_digits = true;
    const bool inFraction = m_state == State::Frac;
    if (!inFraction) {
        // Once at 2^33 the value stays there, so a long run of digits cannot wrap round to a
        // number that integer() would accept.
        m_magnitude = m_magnitude >= kSaturated ? kSaturated : m_magnitude * 10 + unsigned(d);
        // Kept separately because the saturated magnitude loses its low bits. For 300 it goes 3,
        // 30, 44.
        m_mod256 = (m_mod256 * 10 + unsigned(d)) % 256;
    }
    if (m_sigCount == 0 && d == 0) {
        if (inFraction) --m_point;  // 0.005: each leading zero of the fraction lowers the place
        return;
    }
    // Digits past the eighth are not stored, but those before the point still raise m_point, so
    // the size stays right.
    if (m_sigCount < kKept) m_sig[m_sigCount] = uint8_t(d);
    ++m_sigCount;
    // 12.34 gives the digits 1 2 3 4 and m_point 2, that is 0.1234 * 10^2.
    if (!inFraction) ++m_point;
}

bool NumberScanner::feed(char c) {
    const bool isDigit = c >= '0' && c <= '9';
    const bool isSign = c == '+' || c == '-';
    const bool isExp = m_decimal && (c == 'e' || c == 'E');
    const bool isPoint = m_decimal && c == '.';
    switch (m_state) {
        case State::Start:
            if (isSign) {
                m_negative = c == '-';
                m_state = State::Sign;
            } else if (isDigit) {
                m_state = State::Int;
                digit(c - '0');
            } else if (isPoint) {
                // A point with no digit before it needs one after it, unlike "5.", which goes
                // straight to Frac.
                m_state = State::Point;
            } else {
                return false;
            }
            break;
        case State::Sign:
            if (isDigit) {
                m_state = State::Int;
                digit(c - '0');
            } else if (isPoint) {
                m_state = State::Point;
            } else {
                return false;
            }
            break;
        case State::Int:
            if (isDigit) {
                digit(c - '0');
            } else if (isPoint) {
                m_state = State::Frac;
            } else if (isExp) {
                m_state = State::Exp;
            } else {
                return false;
            }
            break;
        case State::Point:
            if (!isDigit) return false;
            m_state = State::Frac;
            digit(c - '0');
            break;
        case State::Frac:
            if (isDigit) {
                digit(c - '0');
            } else if (isExp) {
                m_state = State::Exp;
            } else {
                return false;
            }
            break;
        case State::Exp:
        case State::ExpSign:
        case State::ExpDigits:
            // A sign is taken only directly after the exponent mark.
            if (isSign && m_state == State::Exp) {
                m_expNegative = c == '-';
                m_state = State::ExpSign;
            } else if (isDigit) {
                m_state = State::ExpDigits;
                if (m_exponent < kExponentCap) m_exponent = m_exponent * 10 + (c - '0');
            } else {
                return false;
            }
            break;
    }
    // Characters past the buffer's 40 still count for the value; only the text for messages is
    // cut.
    if (m_textSize < sizeof m_text) m_text[m_textSize++] = c;
    return true;
}

bool NumberScanner::cents(int32_t& out) const {
    if (m_sigCount == 0) {
        out = 0;
        return true;
    }
    // In Exp or ExpSign no exponent digit has come, so the exponent is zero.
    const int64_t exponent = m_state == State::ExpDigits ? (m_expNegative ? -m_exponent : m_exponent) : 0;
    // Digits of the whole hundredths: the ones before the place of 10^-2.
    const int64_t whole = m_point + exponent + 2;
    // 99999.99 has m_point 5 and so exactly 7 digits here. The test also bounds the loop below,
    // however large the exponent.
    if (whole > 7) return false;
    const int known = m_sigCount < kKept ? m_sigCount : kKept;
    int64_t value = 0;
    // Places beyond the known digits are zeros: 5e1 has whole = 4 and gives 5000, that is 50.00.
    for (int64_t i = 0; i < whole; ++i) value = value * 10 + (i < known ? m_sig[i] : 0);
    // 12.345 has whole = 4: value 1234, rounding digit 5, result 1235. 0.005 has whole = 0 and
    // rounds up to 1; with whole below 0 the number is too small to round up.
    const int roundDigit = whole >= 0 && whole < known ? m_sig[whole] : 0;
    if (roundDigit >= 5) ++value;
    // Rounding can carry past the limit: 99999.995 becomes 10000000.
    if (value > 9999999) return false;
    out = int32_t(m_negative ? -value : value);
    return true;
}

bool NumberScanner::integer(int32_t& out) const {
    // The negative side reaches one further, to -2147483648.
    const uint64_t limit = m_negative ? uint64_t(1) << 31 : (uint64_t(1) << 31) - 1;
    if (m_magnitude > limit) return false;
    // Negated in 64 bits, since 2147483648 does not fit in int32_t.
    out = m_negative ? int32_t(-int64_t(m_magnitude)) : int32_t(m_magnitude);
    return true;
}

// -1 gives 255; the outer % 256 turns the 256 that comes from a zero remainder, as for -256, back
// into 0.
uint8_t NumberScanner::lowByte() const { return uint8_t(m_negative ? (256 - m_mod256) % 256 : m_mod256); }

}  // namespace quillery::exchange
