// Turns a failed system call on a comma-delimited file into a status.
#pragma once

#include <string>

#include "platform/records/status.h"

namespace quillery::exchange {

// The status for `err` (an errno value), made the thread's last error: 2 when the file or its
// folder does not exist, 5 when access is refused, otherwise 90 with `what`, the path and the
// system's message as the store's own message ("Cannot write /tmp/x.csv: No space left on device").
records::Status fileError(int err, const char* what, const std::string& path);

}  // namespace quillery::exchange
