// Stamps and the header record.
#include "store/header_record.h"

#include "platform/text/day_time.h"

namespace quillery::store {

Stamp stampNow() {
    // One reading of the clock gives both parts, so a stamp taken around midnight cannot pair one
    // day with the other's time.
    const text::DayAndTime now = text::currentDayAndTime();
    Stamp s;
    s.date = now.day;
    s.time = now.time;
    return s;
}

void makeHeaderRecord(BookRecord& rec) {
    rec.clear();
    rec.created = stampNow();
    rec.changed = rec.created;
}

}  // namespace quillery::store
