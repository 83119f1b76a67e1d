// Exact reading and writing of DECIMAL(7,2) values: all arithmetic is on decimal digits and
// int64 hundredths, so 0.1 + 0.2 is 0.30 and nothing is ever rounded by a binary fraction.
#include "platform/text/decimal.h"

namespace quillery::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Both bounds are tested before fromCents is dereferenced, so it holds a value there.
Parsed<Decimal> rangeChecked(int64_t cents) {
    if (cents > Decimal::kMaxCents) return Parsed<Decimal>::reject(kAboveDecimalRange);
    if (cents < -Decimal::kMaxCents) return Parsed<Decimal>::reject(kBelowDecimalRange);
    return Parsed<Decimal>::accept(*Decimal::fromCents(cents));
}

// Digits of a magnitude as cents: integer digits (leading zeros allowed) and at most two decimals.
// Returns kMaxCents + 1 for anything too large, so that the range check refuses it.
int64_t centsOf(std::string_view intDigits, std::string_view fracDigits) {
    while (intDigits.size() > 1 && intDigits.front() == '0') intDigits.remove_prefix(1);
    // Leading zeros are gone, so six digits mean at least 100000. Returning before the loop also
    // keeps very long input from overflowing `v`.
    if (intDigits.size() > 5) return Decimal::kMaxCents + 1;
    int64_t v = 0;
    for (char c : intDigits) v = v * 10 + (c - '0');
    // Missing decimals count as zeros: "12" and "5" give 12, then 125, then 1250.
    for (size_t i = 0; i < 2; ++i) v = v * 10 + (i < fracDigits.size() ? fracDigits[i] - '0' : 0);
    return v;
}

// The first group may have one to three digits and later ones exactly three: "1,234" passes,
// "12,34" fails, and "1,234," fails on its empty last group. Text without commas passes at any
// length.
bool validGrouping(std::string_view intPart) {
    if (intPart.find(',') == std::string_view::npos) return true;
    size_t start = 0;
    bool first = true;
    while (true) {
        size_t comma = intPart.find(',', start);
        size_t len = (comma == std::string_view::npos ? intPart.size() : comma) - start;
        if (first ? (len < 1 || len > 3) : len != 3) return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
        first = false;
    }
}

}  // namespace

std::optional<Decimal> Decimal::fromCents(int64_t cents) {
    if (cents > kMaxCents || cents < -kMaxCents) return std::nullopt;
    return Decimal(cents);
}

// Uses the private constructor, which has no range check, and so relies on the packed form being
// in range.
Decimal Decimal::fromPacked(const PackedDecimal& packed) { return Decimal(packed.cents()); }

PackedDecimal Decimal::packed() const {
    PackedDecimal p;
    [[maybe_unused]] bool inRange = p.setCents(m_cents);  // always true: the range is our invariant
    return p;
}

Parsed<Decimal> Decimal::parse(std::string_view typed) {
    std::string_view s = trimBlanks(typed);
    if (s.empty()) return Parsed<Decimal>::accept(Decimal());
    bool negative = false;
    bool signSeen = false;
    // Called before and after the "$", but `signSeen` lets it take one sign in total. "-$5" and
    // "$-5" both work; in "-$-5" the second sign stays and is refused as not a number.
    auto takeSign = [&] {
        if (!signSeen && !s.empty() && (s.front() == '-' || s.front() == '+')) {
            negative = s.front() == '-';
            signSeen = true;
            s.remove_prefix(1);
        }
    };
    takeSign();
    if (!s.empty() && s.front() == '$') {
        // Blanks are skipped after the "$" but not after a sign, so "$ 5" is read while "- 5" is
        // refused.
        s = trimBlanks(s.substr(1));
        takeSign();
    }
    size_t i = 0;
    while (i < s.size() && (isDigit(s[i]) || s[i] == ',')) ++i;
    std::string_view intPart = s.substr(0, i);
    std::string_view fracPart;
    if (i < s.size() && s[i] == '.') {
        size_t j = i + 1;
        while (j < s.size() && isDigit(s[j])) ++j;
        fracPart = s.substr(i + 1, j - i - 1);
        i = j;
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not. A lone comma
    // is refused here, since validGrouping would call it misplaced.
    if (i != s.size() || (intPart.empty() && fracPart.empty()) || intPart == ",")
        return Parsed<Decimal>::reject("Not a number");
    if (!validGrouping(intPart)) return Parsed<Decimal>::reject("Misplaced comma");
    // The count of decimals matters, not their value, so "1.500" is refused too.
    if (fracPart.size() > 2) return Parsed<Decimal>::reject("More than two decimals");
    // centsOf expects bare digits, so commas are dropped once their places have been checked.
    std::string digits;
    for (char c : intPart)
        if (c != ',') digits += c;
    int64_t cents = centsOf(digits, fracPart);
    return rangeChecked(negative ? -cents : cents);
}

Parsed<Decimal> Decimal::parseRounded(std::string_view number) {
    std::string_view s = trimBlanks(number);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    size_t i = 0;
    std::string digits;  // integer and fraction digits together
    while (i < s.size() && isDigit(s[i])) digits += s[i++];
    // The digits are kept without their point and read as 0.digits times 10^pointPos: "12.5"
    // becomes "125" with 2. An exponent then only has to move pointPos.
    int64_t pointPos = static_cast<int64_t>(digits.size());  // digits before the point
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) digits += s[i++];
    }
    // Also refuses blank text, which parse() would read as zero.
    if (digits.empty()) return Parsed<Decimal>::reject("Not a number");
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) expNegative = s[i++] == '-';
        if (i == s.size() || !isDigit(s[i])) return Parsed<Decimal>::reject("Not a number");
        int64_t exp = 0;
        while (i < s.size() && isDigit(s[i])) {
            if (exp < 1000000) exp = exp * 10 + (s[i] - '0');  // saturates far beyond any range
            ++i;
        }
        pointPos += expNegative ? -exp : exp;
    }
    if (i != s.size()) return Parsed<Decimal>::reject("Not a number");

    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    // Zero is settled before the exponent is looked at, so "0e999" is accepted.
    if (lead == digits.size()) return Parsed<Decimal>::accept(Decimal());
    std::string_view sig = std::string_view(digits).substr(lead);
    // Each leading zero removed moves the point left: "0.05" has digits "005" and pointPos 1, and
    // becomes "5" with -1.
    pointPos -= static_cast<int64_t>(lead);
    // The value is 0.sig * 10^pointPos; a sixth integer digit is out of range whatever follows.
    if (pointPos > 5) return rangeChecked(negative ? -(kMaxCents + 1) : kMaxCents + 1);
    // pointPos is at most 5 here, so at most seven digits are gathered and `cents` cannot
    // overflow.
    int64_t keep = pointPos + 2;  // digits of sig that make up the hundredths
    int64_t cents = 0;
    // Positions past the last digit count as zeros: "1.5e3" has "15" with pointPos 4, so six
    // digits give 150000 cents.
    for (int64_t k = 0; k < keep; ++k)
        cents = cents * 10 + (k < static_cast<int64_t>(sig.size()) ? sig[static_cast<size_t>(k)] - '0' : 0);
    // The first dropped digit alone decides the rounding: 2.345 keeps 234, sees 5 and gives 235.
    // With `keep` at 0, 0.005 still rounds up to one cent; a negative `keep` means less than half
    // a cent, which stays 0.
    if (keep >= 0 && keep < static_cast<int64_t>(sig.size()) && sig[static_cast<size_t>(keep)] >= '5')
        ++cents;
    // The range is checked after rounding because rounding can leave it: 99999.995 becomes
    // 10000000 cents and is refused.
    return rangeChecked(negative ? -cents : cents);
}

std::string Decimal::toString() const { return formatCents(m_cents); }

std::string formatCents(int64_t cents) {
    bool negative = cents < 0;
    // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
    // signed type.
    uint64_t mag = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    std::string frac = {char('0' + mag / 10 % 10), char('0' + mag % 10)};
    // The sign comes from `cents` because the whole part may be 0: -5 gives "-0.05".
    return (negative ? "-" : "") + std::to_string(mag / 100) + "." + frac;
}

}  // namespace quillery::text
