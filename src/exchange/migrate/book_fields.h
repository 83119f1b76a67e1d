// The fields of our book record that another catalogue's values can land in, by name, with where
// each lies in the record: what a mapping table points at.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "store/book_record.h"

namespace quillery::migrate {

enum class BookField {
    Title,
    Author,
    Category,
    Publisher,
    Edition,
    CopyDate,
    PrintDate,
    Length,
    Isbn,
    Location,
    Condition,
    Rating,
    Review,
    Value,
    BuyPrice,
    BuyDate,
    GivenTo,
    DateGiven,
    LentTo,
    DateLent,
    Custom1,
    Custom2,
    Picture,
    Notes,  // the book's notes, each value on a line of its own under its source name
};

struct BookFieldInfo {
    BookField field;
    std::string_view name;  // its default caption ("Publish Date"), or what it holds ("Date Lent")
    size_t offset;          // in the record image
    size_t width;           // characters; 0 for the two decimals
};

// One row per field, in the order of BookField.
std::span<const BookFieldInfo> bookFields();
const BookFieldInfo& bookField(BookField field);

}  // namespace quillery::migrate
