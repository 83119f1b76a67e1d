// Today's day number and the time of day, for the creation and change stamps of a book.
#pragma once

#include "store/book_record.h"

namespace quillery::catalogue {

// The local date as a day number (4 = 1 January 1801) and the local time as hundredths of a
// second since midnight plus one.
store::Stamp nowStamp();

}  // namespace quillery::catalogue
