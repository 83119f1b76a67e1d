// Turns a failed system call on a comma-delimited file into the program-wide error code.
#pragma once

#include <string>

namespace quillery::exchange {

// Sets the error code for `err` (an errno value) and returns it: 2 when the file or its folder
// does not exist, 5 when access is refused, otherwise 90 with `what`, the path and the system's
// message as the store's own message ("Cannot write /tmp/x.csv: No space left on device").
int setFileError(int err, const char* what, const std::string& path);

}  // namespace quillery::exchange
