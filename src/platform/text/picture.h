// Display pictures: how a window field or a report control shows a value, and how what a user typed
// into such a field is read back. Four forms are known:
//   sN       a text: its first N characters (trailing blanks dropped);
//   d1       a date: " 3/07/24" (see date_text.h for the century rule and the stored date text);
//   N[$]W[.D][B]  a number in W positions, right-aligned, with D decimals (0 .. 2), a leading "$"
//            when "$" is given and blank when zero when "B" is given: "N$9.2B", "N3".
// Number pictures group thousands with commas when the grouped text fits in W positions
// ("$1,234.56") and leave the grouping out when it does not ("$12345.67"); a value that does not fit
// even then is shown in full, wider than W, never cut or replaced by filler.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/decimal.h"
#include "platform/text/parsed.h"
#include "platform/text/picture_value.h"

namespace quillery::text {

class Picture {
  public:
    enum class Kind { Text, Date, Number };

    // The picture written as `picture` ("s100", "d1", "N$9.2B", "N3"); nullopt for any other text.
    static std::optional<Picture> fromText(std::string_view picture);

    Kind kind() const { return m_kind; }
    // Positions the picture shows: N for sN, 8 for d1, W for a number.
    int width() const { return m_width; }
    int decimals() const { return m_decimals; }

    // Showing a value. A text picture shows numbers by their plain digits ("12.50"). A date picture
    // shows a stored date text as a date, and any text that is not a stored date unchanged (trailing
    // blanks dropped), so free text is never hidden; a whole number is taken as a day number (0 is
    // blank; a number that is no day number is shown as its digits). A number picture shows a text
    // that is a plain number as that number and any other text unchanged; more decimals than the
    // picture has are rounded half away from zero.
    std::string format(std::string_view text) const;
    std::string format(const char* text) const { return format(std::string_view(text)); }
    std::string format(const std::string& text) const { return format(std::string_view(text)); }
    std::string format(int64_t whole) const;
    std::string format(int whole) const { return format(int64_t{whole}); }  // also LONG, SHORT, BYTE fields
    std::string format(Decimal value) const;
    std::string format(const PictureValue& value) const;
    // A number picture applied to a count of hundredths of any size (totals of many fields).
    std::string formatCents(int64_t cents) const;

    // Reading back what a user typed. Never changes a value silently: a text it cannot take exactly
    // is refused with a short reason.
    //   sN: the text as typed (trailing blanks dropped); refused when longer than N characters.
    //   d1: a date as parseDayD1 reads it (against the current year, or `currentYear`), given as its
    //       stored date text ("81234", "" for a blank entry).
    //   number with decimals: a Decimal as Decimal::parse reads it ("$1,234.56"); refused with more
    //       decimals than the picture has or beyond +-99999.99.
    //   number without decimals: a whole number (int64); refused with a point, or when it does not
    //       fit in W positions (N3: -99 .. 999).
    // Blank input is an empty text, no date, or zero.
    Parsed<PictureValue> parse(std::string_view typed) const;
    Parsed<PictureValue> parse(std::string_view typed, int currentYear) const;

    // As parse, except that a text still equal to what format(stored) shows (blanks around ignored)
    // gives `stored` back untouched. A window uses this on leaving a field, so that free text in a date
    // field, or a value the user did not change, survives.
    Parsed<PictureValue> parseEdited(std::string_view typed, const PictureValue& stored) const;
    // What a field with this picture takes, in the words a window uses when it refuses a text:
    // "one line of text", "a date such as 3/14/2024", "an amount such as 8.50" (two decimals),
    // "a number such as 8.5" (one), "a whole number such as 12" (none).
    std::string holds() const;

  private:
    Picture() = default;
    std::string formatNumber(int64_t cents) const;

    Kind m_kind = Kind::Text;
    int m_width = 0;
    int m_decimals = 0;
    bool m_currency = false;
    bool m_blankWhenZero = false;
};

}  // namespace quillery::text
