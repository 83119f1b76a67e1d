// The custom report's field table.
#include "custom/custom_fields.h"

#include "platform/records/filter_eval.h"
#include "platform/text/decimal.h"

namespace quillery::custom {
namespace {

using app::ProgramState;
using store::BookRecord;

// The member pointer is a template argument rather than a call argument, so
// `textOf<&BookRecord::title>` is a plain function taking just the book, which is the shape the
// table's `value` pointer needs.
template <auto Field>
std::string textOf(const BookRecord& book) {
    return (book.*Field).str();
}

// A value as the range filter reads it: plain decimal text without trailing zeros (12.5, 12, 0).
std::string valueOf(const BookRecord& book) {
    // The amount passes through whole cents: 1250 cents give 12.5 and 1200 give 12.
    return records::textForm(records::FilterValue::ofCents(book.value.cents()));
}

// The row order decides which field wins when captions are equal, and it is not the caption order:
// category has caption 2 but stands fifth. Captions 14 and 16 have no row. A row added or removed
// must go with a change of kCustomFieldCount, since too few rows would still compile and leave
// trailing entries with a null `value`.
const std::array<CustomField, kCustomFieldCount> kFields = {{
    {1, &ProgramState::printTitle, store::kTitleKeyKey, "MOV:Title", textOf<&BookRecord::title>},
    {3, &ProgramState::printAuthor, store::kAuthorKeyKey, "MOV:author", textOf<&BookRecord::author>},
    {4, &ProgramState::printLocation, store::kLocationKey, "MOV:location", textOf<&BookRecord::location>},
    {5, &ProgramState::printEdition, store::kEditionKey, "MOV:edition", textOf<&BookRecord::edition>},
    {2, &ProgramState::printCategory, store::kCategoryKey, "MOV:Category", textOf<&BookRecord::category>},
    {6, &ProgramState::printReview, store::kReviewKey, "MOV:Review", textOf<&BookRecord::review>},
    {15, &ProgramState::printRating, store::kRatingKey, "MOV:Rating", textOf<&BookRecord::rating>},
    {9, &ProgramState::printIsbn, store::kIsbnKey, "MOV:ISBN", textOf<&BookRecord::isbn>},
    {13, &ProgramState::printCondition, store::kConditionKey, "MOV:Condition",
     textOf<&BookRecord::condition>},
    {12, &ProgramState::printPublisher, store::kPublisherKey, "MOV:Publisher",
     textOf<&BookRecord::publisher>},
    {7, &ProgramState::printLength, store::kLengthKey, "MOV:Length", textOf<&BookRecord::length>},
    {8, &ProgramState::printValue, store::kValueKey, "MOV:Value", valueOf},
    {10, &ProgramState::printCopyDate, store::kCopyDateKey, "MOV:CopyDate", textOf<&BookRecord::copyDate>},
    {11, &ProgramState::printPrintDate, store::kPrintDateKey, "MOV:PrintDate",
     textOf<&BookRecord::printDate>},
    {17, &ProgramState::printCustom1, store::kCustom1Key, "MOV:Custom1", textOf<&BookRecord::custom1>},
    {18, &ProgramState::printCustom2, store::kCustom2Key, "MOV:Custom2", textOf<&BookRecord::custom2>},
}};

}  // namespace

const std::array<CustomField, kCustomFieldCount>& customFields() { return kFields; }

// The result points into the static table, so it stays valid for the whole run and two results can
// be compared by address to tell whether they are the same field.
const CustomField* customFieldNamed(const app::ProgramState& state, std::string_view customKey) {
    const std::string_view key = text::rtrim(customKey);
    if (key.empty()) return nullptr;  // no sort field chosen, even while a caption is blank
    // The first match ends the search: if captions 3 and 2 both read "Topic", the key "Topic"
    // gives author, the second row, and never category, the fifth.
    for (const CustomField& f : kFields)
        if (state.field(f.caption) == key) return &f;
    return nullptr;
}

}  // namespace quillery::custom
