// A mapping table: for each value name of another catalogue's file, the field of ours it lands in
// and how it is read. One table per format, written beside that format's reader.
//
// The rules every table follows (the builder applies them, book_builder.h):
// - a value goes to its row's field when that field is still empty; a second value for a filled
//   field, and a value of a name the table does not know, goes to Notes as "Name: value";
// - a value longer than its field is cut there and kept whole in Notes as well;
// - a list (shelves, tags, genres, several authors) gives its first item to the field and the rest,
//   joined as the file joined them, to Notes;
// - ISBNs lose the ="…" and […] guards spreadsheet exports put around them; dates become the
//   program's dates (a day number) where the field is a date, and stay in Notes whole when the
//   file's text held more than the day or was no date at all; money that is not a plain amount
//   stays in Notes.
#pragma once

#include <span>
#include <string_view>

#include "exchange/migrate/book_fields.h"

namespace quillery::migrate {

enum class Rule {
    Text,     // as it is
    List,     // items between `separator`s: the first to the field, the rest to Notes
    Isbn,     // the guards removed
    Date,     // year, month, day ("2021/03/14", "2021-03-14", "2021-03-14T10:22:01+00:00")
    DateDmy,  // day, month, year ("14/03/2021")
    Money,    // an amount ("12.99", "$12.99", "1,234.50")
    Picture,  // the name of a picture the file carries (saved beside the collection), or a path
};

struct MappingRow {
    std::string_view source;  // the file's name for the value; compared without regard to case
    BookField field;
    Rule rule = Rule::Text;
    std::string_view separator = {};  // Rule::List
    // Placed after every value of the book without this mark: the field takes it only when no
    // other value filled it (the ISBN-10 beside an ISBN-13).
    bool fallback = false;
    std::string_view label = {};  // the name in Notes when not `source` (an element name of XML)
    // What the format writes for "none" (GCstar's borrower "none"): not a value at all.
    std::string_view none = {};
};

using Mapping = std::span<const MappingRow>;

}  // namespace quillery::migrate
