// CUSTOMQUEUE: the distinct values of one field over the books of a collection, the choices of the
// custom report's range.
#pragma once

#include <string>
#include <vector>

#include "custom/fields/custom_fields.h"
#include "platform/filing/library_filing.h"
#include "platform/records/status.h"

namespace quillery::custom {

// Reads the collection at `collectionPath` once in stored order, inside one transaction, through a
// handle and record buffer of its own (the shown book is never touched), and returns the distinct
// non-blank values of `field` in ascending character-code order (capital letters first), each once.
// The header record and every record marked deleted (deleted books, superseded versions, a pending
// addition) are passed over. Null `field` gives an empty, whole list without reading. A file that
// cannot be opened, or a read that fails before the end of the file, gives an empty list that is
// not whole, with the store's status (the list is never offered as complete when it is not).
// With `filing` the values come in its order instead (a title without its article, that of the
// language its book names when the filing takes it from a field), values that file the same in
// character-code order. One pass and one sort: O(n log n) in the number of books.
struct [[nodiscard]] CustomQueue {
    std::vector<std::string> values;
    bool whole = true;
    records::Status error;  // why the list is not whole
};
CustomQueue buildCustomQueue(const std::string& collectionPath, const CustomField* field,
                             const filing::LibraryFiling* filing = nullptr);

}  // namespace quillery::custom
