// The sixteen fields the custom report offers, in the order in which its sort field is matched
// against the captions: the caption that names each, its print flag, the key and the field name of
// its range filter, and the value of a book that the range is chosen from. The options window and
// the report both use this one table, so they agree on the field when two captions are equal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/program_state.h"
#include "store/book_record.h"

namespace quillery::custom {

struct CustomField {
    int caption;                        // n of the caption FIELDn that names the field
    uint8_t app::ProgramState::*print;  // PRINTTITLE ...: 1 = the report prints this field
    int key;                            // store::BookKey the report reads in
    const char* filterField;            // "MOV:" and the name of the field in the record ("MOV:Title")
    // The book's value for the range drop-downs, without trailing blanks (blank = none).
    std::string (*value)(const store::BookRecord& book);
};

inline constexpr size_t kCustomFieldCount = 16;

// Title, author, location, edition, category, review, rating, ISBN, condition, publisher, length,
// value, publish date, print date, custom 1, custom 2. The buy price and buy date are not offered.
const std::array<CustomField, kCustomFieldCount>& customFields();

// The first field of the table whose caption equals `customKey` (both without trailing blanks,
// exactly, letter case counting); null when none does. A blank key names no field, even while a
// caption has been left blank.
const CustomField* customFieldNamed(const app::ProgramState& state, std::string_view customKey);

}  // namespace quillery::custom
