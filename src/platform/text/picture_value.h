// A value on its way through a display picture: a text, a whole number or a decimal. Its accessors
// hand it to whatever kind of variable a window field is bound to.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/text/decimal.h"

namespace quillery::text {

class PictureValue {
  public:
    PictureValue() = default;                                   // an empty text
    PictureValue(std::string text) : m_v(std::move(text)) {}    // NOLINT: implicit, like the value itself
    PictureValue(const char* text) : m_v(std::string(text)) {}  // NOLINT
    PictureValue(int64_t whole) : m_v(whole) {}                 // NOLINT
    PictureValue(int whole) : m_v(int64_t{whole}) {}            // NOLINT
    PictureValue(Decimal value) : m_v(value) {}                 // NOLINT

    bool isText() const { return std::holds_alternative<std::string>(m_v); }
    bool isWhole() const { return std::holds_alternative<int64_t>(m_v); }
    bool isDecimal() const { return std::holds_alternative<Decimal>(m_v); }

    // For a text variable: a text as it is, a whole number as its digits, a decimal as "12.50".
    std::string text() const;
    // For a whole-number variable: a whole number as it is, a decimal rounded half away from zero, a
    // text that is a whole number (blanks around allowed) as that number; any other text gives 0.
    int64_t whole() const;
    // For a decimal variable: a decimal as it is, a whole number in range as that many units, a text
    // that Decimal::parse accepts as its value; anything else gives zero.
    Decimal decimal() const;

    friend bool operator==(const PictureValue&, const PictureValue&) = default;

  private:
    std::variant<std::string, int64_t, Decimal> m_v;
};

}  // namespace quillery::text
