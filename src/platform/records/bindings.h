// Values that filter texts can name: the variables a procedure makes known by name (RangeLow,
// RangeHigh), each a text, a whole number or an exact decimal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillery::records {

// A value inside a filter: a text, a whole number, or an exact number held in millionths.
struct FilterValue {
    enum class Kind : uint8_t { Text, Integer, Number };
    static constexpr int64_t kScale = 1000000;  // Number values are whole millionths

    Kind kind = Kind::Text;
    std::string text;
    int64_t integer = 0;  // Integer: the value; Number: the value times kScale

    static FilterValue ofText(std::string t) { return {Kind::Text, std::move(t), 0}; }
    static FilterValue ofInteger(int64_t v) { return {Kind::Integer, {}, v}; }
    // Hundredths, as DECIMAL fields hold them.
    static FilterValue ofCents(int64_t cents) { return {Kind::Number, {}, cents * (kScale / 100)}; }
};

// Variables by name; names compare without regard to case. Setting a name again replaces its value.
class Bindings {
  public:
    void setText(std::string_view name, std::string value);
    void setInteger(std::string_view name, int64_t value);
    void setDecimal(std::string_view name, int64_t cents);
    void remove(std::string_view name);
    void clear() { m_vars.clear(); }

    // The value bound to `name`, or null.
    const FilterValue* find(std::string_view name) const;

  private:
    void set(std::string_view name, FilterValue v);
    std::vector<std::pair<std::string, FilterValue>> m_vars;
};

}  // namespace quillery::records
