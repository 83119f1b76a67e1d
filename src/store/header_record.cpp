// Stamps and the header record.
#include "store/header_record.h"

#include <chrono>
#include <ctime>

namespace quillery::store {

Stamp stampNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Day 4 is 1 January 1801, so day 0 is 28 December 1800.
    const sys_days day0 = year{1800} / December / 28;
    const sys_days today = year{local.tm_year + 1900} / month(unsigned(local.tm_mon + 1)) / day(unsigned(local.tm_mday));
    const int hundredths = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000) / 10;
    Stamp s;
    s.date = int32_t((today - day0).count());
    s.time = local.tm_hour * 360000 + local.tm_min * 6000 + local.tm_sec * 100 + hundredths + 1;
    return s;
}

void makeHeaderRecord(BookRecord& rec) {
    rec.clear();
    rec.created = stampNow();
    rec.changed = rec.created;
}

}  // namespace quillery::store
