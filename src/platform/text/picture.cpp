// Formatting through and reading back from the display pictures; the rules are in picture.h.
#include "platform/text/picture.h"

#include "platform/text/date_text.h"
#include "platform/text/day_time.h"
#include "platform/text/fixed_string.h"
#include "platform/text/utf8.h"

namespace quillery::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBoth(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return rtrim(s);
}

// Reads a run of 1 .. 5 digits at s[i]; -1 when there is none or it is too long.
int readSmallNumber(std::string_view s, size_t& i) {
    size_t start = i;
    int v = 0;
    while (i < s.size() && isDigit(s[i]) && i - start < 6) v = v * 10 + (s[i++] - '0');
    // The loop takes a sixth digit only to notice a run that is too long, so v stays within
    // 999999. The index has moved past the digits read even when -1 is returned.
    return (i == start || i - start > 5) ? -1 : v;
}

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// "1234567" gets them before 2 and 5. The argument must be bare digits, since a sign would be
// counted too.
std::string groupThousands(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Text already at or beyond the width comes back unchanged, which is how formatNumber shows an
// oversized number in full.
std::string padLeft(std::string s, int width) {
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

}  // namespace

// The first letter picks the kind, then the index walks the rest. Every accepted form must use up
// the whole text, so "N9B.2" is refused for what follows the B.
std::optional<Picture> Picture::fromText(std::string_view text) {
    Picture p;
    size_t i = 1;
    if (text.empty()) return std::nullopt;
    switch (text[0]) {
        case 's':
        case 'S':
            p.m_kind = Kind::Text;
            p.m_width = readSmallNumber(text, i);
            // One test covers both a missing or overlong number (-1) and a width of zero.
            if (p.m_width < 1 || i != text.size()) return std::nullopt;
            return p;
        case 'd':
        case 'D':
            if (text.substr(1) != "1") return std::nullopt;
            p.m_kind = Kind::Date;
            p.m_width = 8;
            return p;
        case 'n':
        case 'N':
            p.m_kind = Kind::Number;
            if (i < text.size() && text[i] == '$') {
                p.m_currency = true;
                ++i;
            }
            p.m_width = readSmallNumber(text, i);
            if (p.m_width < 1) return std::nullopt;
            if (i < text.size() && text[i] == '.') {
                ++i;
                p.m_decimals = readSmallNumber(text, i);
                // A point with no digits after it gives -1 and is refused. The decimals must also
                // be fewer than the width: "N3.2" passes, "N2.2" does not.
                if (p.m_decimals < 0 || p.m_decimals > 2 || p.m_decimals >= p.m_width) return std::nullopt;
            }
            if (i < text.size() && (text[i] == 'B' || text[i] == 'b')) {
                p.m_blankWhenZero = true;
                ++i;
            }
            if (i != text.size()) return std::nullopt;
            return p;
        default:
            return std::nullopt;
    }
}

std::string Picture::formatNumber(int64_t cents) const {
    bool negative = cents < 0;
    // Negating as unsigned keeps the most negative int64 well defined, where -cents would
    // overflow.
    uint64_t mag = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    // Bring the hundredths to the picture's decimals, rounding half away from zero.
    uint64_t scale = m_decimals == 2 ? 1 : m_decimals == 1 ? 10 : 100;
    // Rounding works on the magnitude, so both signs round alike: 1250 cents without decimals
    // gives (1250 + 50) / 100 = 13, and -1250 gives -13.
    mag = (mag + scale / 2) / scale;
    // Zero is tested after rounding: -40 cents in "N3" becomes 0 and loses its sign instead of
    // showing "-0", and in "N3B" it shows as blanks.
    if (mag == 0) {
        negative = false;
        if (m_blankWhenZero) return std::string(static_cast<size_t>(m_width), ' ');
    }
    uint64_t unit = m_decimals == 2 ? 100 : m_decimals == 1 ? 10 : 1;
    std::string intDigits = std::to_string(mag / unit);
    std::string frac;
    if (m_decimals > 0) {
        std::string f = std::to_string(mag % unit);
        // The remainder loses its leading zeros as a number, so they are put back: 805 with two
        // decimals leaves 5 and gives ".05". It is below unit, so f is never longer than
        // m_decimals and the subtraction cannot wrap.
        frac = "." + std::string(static_cast<size_t>(m_decimals) - f.size(), '0') + f;
    }
    std::string prefix = std::string(negative ? "-" : "") + (m_currency ? "$" : "");
    std::string grouped = prefix + groupThousands(intDigits) + frac;
    // With "N$9.2", 123456 cents fits as "$1,234.56" (9 characters), while 1234567 would need 10
    // with its comma and falls through to "$12345.67".
    if (static_cast<int>(grouped.size()) <= m_width) return padLeft(grouped, m_width);
    return padLeft(prefix + intDigits + frac, m_width);
}

std::string Picture::format(std::string_view text) const {
    switch (m_kind) {
        case Kind::Text:
            return std::string(rtrim(firstChars(text, static_cast<size_t>(m_width))));
        case Kind::Date:
            if (auto day = dayOfDateField(text)) return formatDayD1(*day);
            return std::string(rtrim(text));
        case Kind::Number:
            // Blank text counts as zero before any parsing, so a picture with B shows it as
            // blanks.
            if (trimBoth(text).empty()) return formatNumber(0);
            if (auto n = Decimal::parseRounded(text); n.ok()) return formatNumber(n.value().cents());
            return std::string(rtrim(text));
    }
    return {};
}

std::string Picture::format(int64_t whole) const {
    switch (m_kind) {
        case Kind::Text:
            return format(std::string_view(std::to_string(whole)));
        case Kind::Date:
            // The range test must come before the cast, which would otherwise cut a large number
            // down to some other day.
            if (whole == 0 || (whole >= kFirstDay && whole <= kLastDay))
                return formatDayD1(static_cast<int32_t>(whole));
            return std::to_string(whole);
        case Kind::Number:
            // Beyond this bound the multiplication by 100 would overflow, so the plain digits are
            // returned without padding, grouping or decimals.
            if (whole > INT64_MAX / 100 || whole < -(INT64_MAX / 100)) return std::to_string(whole);
            return formatNumber(whole * 100);
    }
    return {};
}

std::string Picture::format(Decimal value) const { return formatCents(value.cents()); }

std::string Picture::formatCents(int64_t cents) const {
    switch (m_kind) {
        case Kind::Text:
            // The text:: qualifier is needed: inside the class the bare name finds this member,
            // which would call itself without end.
            return format(std::string_view(text::formatCents(cents)));
        case Kind::Date:
            // Hundredths are dropped, not rounded, so 8123450 cents is day number 81234.
            return format(static_cast<int64_t>(cents / 100));
        case Kind::Number:
            return formatNumber(cents);
    }
    return {};
}

std::string Picture::format(const PictureValue& value) const {
    if (value.isDecimal()) return format(value.decimal());
    if (value.isWhole()) return format(value.whole());
    return format(std::string_view(value.text()));
}

Parsed<PictureValue> Picture::parse(std::string_view typed) const { return parse(typed, currentYear()); }

Parsed<PictureValue> Picture::parse(std::string_view typed, int year) const {
    using Result = Parsed<PictureValue>;
    switch (m_kind) {
        case Kind::Text: {
            std::string_view t = rtrim(typed);
            // Trailing blanks are removed before counting, so they never cause a refusal.
            if (charCount(t) > static_cast<size_t>(m_width))
                return Result::reject("At most " + std::to_string(m_width) + " characters");
            return Result::accept(std::string(t));
        }
        case Kind::Date: {
            Parsed<int32_t> day = parseDayD1(typed, year);
            if (!day.ok()) return Result::reject(day.reason());
            return Result::accept(dateFieldText(day.value()));
        }
        case Kind::Number:
            break;
    }
    const std::string tooLong = "Too long for " + std::to_string(m_width) + " positions";
    // The point is looked for in the typed text because the parsed value no longer shows it:
    // "12.00" is refused here even though it equals 12.
    if (m_decimals == 0 && typed.find('.') != std::string_view::npos)
        return Result::reject("Whole number expected");
    Parsed<Decimal> d = Decimal::parse(typed);
    if (!d.ok()) {
        bool range = d.reason() == kAboveDecimalRange || d.reason() == kBelowDecimalRange;
        return Result::reject(range && m_decimals == 0 ? tooLong : d.reason());
    }
    int64_t cents = d.value().cents();
    if (m_decimals == 2) return Result::accept(d.value());
    if (m_decimals == 1) {
        // The last digit of the hundredths must be zero: 8.50 is 850 and passes, 8.55 is 855 and
        // is refused.
        if (cents % 10 != 0) return Result::reject("At most one decimal");
        return Result::accept(d.value());
    }
    int64_t whole = cents / 100;
    int64_t limit = 1;
    for (int k = 0; k < m_width && k < 18; ++k) limit *= 10;
    // The limit is ten to the power of the width, stopped at 18 digits so that it fits int64. A
    // minus sign takes one position, hence the tenth: "N3" has limit 1000, so 999 and -99 pass
    // while 1000 and -100 are refused.
    if (whole >= limit || -whole >= limit / 10) return Result::reject(tooLong);
    return Result::accept(whole);
}

Parsed<PictureValue> Picture::parseEdited(std::string_view typed, const PictureValue& stored) const {
    // This comparison must come before parsing, because the shown text can hold less than the
    // stored value: 8.55 in "N5.1" shows as 8.6, and parsing that would store 8.60.
    if (trimBoth(typed) == trimBoth(format(stored))) return Parsed<PictureValue>::accept(stored);
    return parse(typed);
}

std::string Picture::holds() const {
    switch (m_kind) {
        case Kind::Text:
            return "one line of text";
        case Kind::Date:
            return "a date such as 3/14/2024";
        case Kind::Number:
            break;
    }
    if (m_decimals == 2) return "an amount such as 8.50";
    if (m_decimals == 1) return "a number such as 8.5";
    return "a whole number such as 12";
}

}  // namespace quillery::text
