// While a FileFault lives, the chosen write or sync of the program's files fails with the errno given,
// as on a full disk, a failing device or a file made read-only underneath the program.
#pragma once

#include <cstring>
#include <string>

#include "platform/files/file_faults.h"

namespace quillery::testing {

struct FileFaultCase {
    files::Fault what;
    int nth;
    int err;
};

class FileFault {
  public:
    FileFault(files::Fault what, int nth, int err) { files::failNth(what, nth, err); }
    explicit FileFault(const FileFaultCase& c) : FileFault(c.what, c.nth, c.err) {}
    ~FileFault() { files::clearFaults(); }
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    bool happened() const { return files::faultHappened(); }
};

// "the 2nd write with No space left on device", for the trace of a case.
inline std::string describe(const FileFaultCase& c) {
    return std::string(c.what == files::Fault::Write ? "write " : "sync ") + std::to_string(c.nth) +
           " with " + std::strerror(c.err);
}

}  // namespace quillery::testing
