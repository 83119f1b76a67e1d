// A key of the collection in library filing order: the order a report reads the books in when the
// user files as a librarian does. The key's index orders its texts by their character codes
// (ASCII letters folded), so this order is made when a reading starts, from the key's fields
// alone, on several threads; the file itself is the same under both orders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/filing/library_filing.h"
#include "platform/records/keyed_file.h"

namespace quillery::store {

// Bounds on the first field of a key, compared at the first level of library filing
// (LibraryFiling::compareToBound), each filed as the field's texts are (a title's article set
// aside; a bound that is a book's title in that book's language, so the book lies within it): a
// text that begins with the high bound lies within it.
struct FiledRange {
    std::string low, high;
};

// The pointers of the records that have an entry in `key` of the open book `file` (OPT keys leave
// out the records whose components are all blank or zero), ordered as `filing` files the key's
// components one after another: texts by their sort keys (the title set aside its article),
// numbers by value; the title in the language its book's language field names (store/
// title_language.h), when the filing has one; records that file the same come in the key's own order (its
// texts by their codes with ASCII letters folded, then pointers). With `range`, only the records whose first
// component, a text, lies within it. Returns 0, or the status of the read that failed (`pointers`
// is then empty). The file's reading and record buffer are left alone.
[[nodiscard]] records::Status filedOrder(records::KeyedFile& file, int key,
                                         const filing::LibraryFiling& filing,
                                         const std::optional<FiledRange>& range,
                                         std::vector<int32_t>& pointers);

}  // namespace quillery::store
