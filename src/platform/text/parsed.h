// The result of reading a value from text: either the value, or a short reason why the text was
// refused. A refused text never yields a silently changed value.
#pragma once

#include <string>
#include <utility>

namespace quillery::text {

template <class T>
class [[nodiscard]] Parsed {
  public:
    static Parsed accept(T value) { return Parsed(std::move(value), {}); }
    // `reason` is short and fit to show a user ("No such date", "Above 99999.99"); never empty.
    static Parsed reject(std::string reason) {
        if (reason.empty()) reason = "Not accepted";
        return Parsed(T{}, std::move(reason));
    }

    bool ok() const { return m_reason.empty(); }
    // The value read; a default value when the text was refused.
    const T& value() const { return m_value; }
    const std::string& reason() const { return m_reason; }

  private:
    Parsed(T value, std::string reason) : m_value(std::move(value)), m_reason(std::move(reason)) {}

    T m_value;
    std::string m_reason;
};

}  // namespace quillery::text
