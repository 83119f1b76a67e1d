// The derived sort keys of a book read from another program's file, which leaves them blank.
#pragma once

#include "store/book_record.h"

namespace quillery::exchange {

// A book with a title whose title key or author key is blank gets that key as the catalogue sets it
// when the book is saved (store::buildKeys()); a key that is filled is kept as it is, and a record
// without title (the header record, a line left empty) is not touched.
void fillBlankSortKeys(store::BookRecord& book);

}  // namespace quillery::exchange
