// Variables known to filter texts.
#include "platform/records/bindings.h"

#include "platform/text/upper_case.h"

namespace quillery::records {

// Keeps the variables in a vector searched from the front; the typed setters go through set(),
// which overwrites a name already there, so no two entries differ only in case and find() may stop
// at its first match.
void Bindings::set(std::string_view name, FilterValue v) {
    for (auto& [n, value] : m_vars)
        if (text::equalIgnoringCase(n, name)) {
            value = std::move(v);
            return;
        }
    m_vars.emplace_back(std::string(name), std::move(v));
}

void Bindings::setText(std::string_view name, std::string value) {
    set(name, FilterValue::ofText(std::move(value)));
}
void Bindings::setInteger(std::string_view name, int64_t value) { set(name, FilterValue::ofInteger(value)); }
// 1250 hundredths are stored as 12500000 millionths.
void Bindings::setDecimal(std::string_view name, int64_t cents) { set(name, FilterValue::ofCents(cents)); }

void Bindings::remove(std::string_view name) {
    std::erase_if(m_vars, [&](const auto& e) { return text::equalIgnoringCase(e.first, name); });
}

// The pointer leads into m_vars, so a later set, remove or clear can invalidate it.
const FilterValue* Bindings::find(std::string_view name) const {
    for (const auto& [n, value] : m_vars)
        if (text::equalIgnoringCase(n, name)) return &value;
    return nullptr;
}

}  // namespace quillery::records
