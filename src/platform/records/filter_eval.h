// Evaluation of a parsed filter over one record image. Comparison rules: two texts compare as
// fixed-width texts (trailing blanks ignored, exact, byte order); two whole numbers (BYTE, LONG, whole
// literals) as integers; any other pair as exact numbers, a text counting by its leading number
// ("12.5 cm" is 12.5) and a text without one, the empty text included, as zero. Decimal values are
// exact (millionths); there is no floating point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/bindings.h"
#include "platform/records/filter_parser.h"

namespace quillery::records {

class FilterEvaluator {
  public:
    // True when `rec` (an image of the program's layout) passes; a program without root passes all.
    bool matches(const FilterProgram& program, const char* rec);

  private:
    struct Ref {
        FilterValue::Kind kind;
        std::string_view text;
        int64_t integer;
    };
    Ref operand(const FilterProgram& p, int index, const char* rec);
    bool node(const FilterProgram& p, int index, const char* rec);
    std::vector<std::string> m_scratch;  // one per operand, for upper-cased texts
};

// The text a value reads as: texts as they are; numbers in decimal with no trailing zeros after the
// point ("100", "12.5", "-0.25").
std::string textForm(const FilterValue& v);
// The exact number (in millionths) a text reads as: blanks before it, a sign, digits, a point and
// digits; anything after is ignored; no number at all is zero. Beyond the range it saturates.
int64_t numberOfText(std::string_view text);
// Three-way comparison of two values by the rules above.
int compareValues(const FilterValue& a, const FilterValue& b);

}  // namespace quillery::records
