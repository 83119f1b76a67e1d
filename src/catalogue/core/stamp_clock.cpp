// The stamps' clock: local calendar date and time of day in the record's own units.
#include "catalogue/core/stamp_clock.h"

#include <chrono>
#include <ctime>

namespace quillery::catalogue {

store::Stamp nowStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto day = sys_days(year(local.tm_year + 1900) / month(unsigned(local.tm_mon + 1)) / unsigned(local.tm_mday));
    auto dayZero = sys_days(year(1800) / December / 28);
    int hundredths = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10);
    store::Stamp s;
    s.date = int32_t((day - dayZero).count());
    s.time = ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 + hundredths + 1;
    return s;
}

}  // namespace quillery::catalogue
