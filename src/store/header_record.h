// The header record: the first record of every collection the catalogue creates. It is a cleared
// record stamped with the moment of creation, and it is never listed, searched, changed or purged.
#pragma once

#include "store/book_record.h"

namespace quillery::store {

// The current local day number and time count, as the record's stamps hold them.
Stamp stampNow();

// Clears `rec` and stamps it: created = now, changed = created.
void makeHeaderRecord(BookRecord& rec);

}  // namespace quillery::store
