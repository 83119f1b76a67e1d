// The custom report's field table: the lookups by caption and by name.
#include "custom/fields/custom_fields.h"

#include "platform/records/filter_eval.h"
#include "platform/text/decimal.h"

namespace quillery::custom {

std::string valueOf(const store::BookRecord& book) {
    return records::textForm(records::FilterValue::ofCents(book.value.cents()));
}

const CustomField* customFieldNamed(const state::ProgramState& state, std::string_view customKey) {
    const std::string_view key = text::rtrim(customKey);
    if (key.empty()) return nullptr;  // no sort field chosen, even while a caption is blank
    for (const CustomField& f : kCustomFields)
        if (state.field(f.caption) == key) return &f;
    return nullptr;
}

const CustomField* customFieldCalled(std::string_view name) {
    for (const CustomField& f : kCustomFields)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace quillery::custom
