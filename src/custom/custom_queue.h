// CUSTOMQUEUE: the distinct values of one field over the books of a collection, the choices of the
// custom report's range.
#pragma once

#include <string>
#include <vector>

#include "custom/custom_fields.h"

namespace quillery::custom {

// Reads the collection at `collectionPath` once in stored order, inside one transaction, through a
// handle and record buffer of its own (the shown book is never touched), and returns the distinct
// non-blank values of `field` in ascending character-code order (capital letters first), each once.
// The header record and every record marked deleted (deleted books, superseded versions, a pending
// addition) are passed over. Null `field` gives an empty list without reading. No failure is
// reported: a file that cannot be opened gives an empty list, and a read error ends the pass like
// the end of the file. One pass and one sort: O(n log n) in the number of books.
std::vector<std::string> buildCustomQueue(const std::string& collectionPath, const CustomField* field);

}  // namespace quillery::custom
