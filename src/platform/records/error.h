// The last error of the thread: the status of the last store call that reports to the window
// layer's error functions (errorCode(), errorText(), fileErrorCode(), fileError()), which show it
// after the call. Each thread has its own, so a worker thread's failure never replaces the status
// a window is about to show. The codes and their texts are in status.h.
#pragma once

#include <string>

#include "platform/records/status.h"

namespace quillery::records {

// Makes `status` the last error of this thread and returns it. The one place that sets it: the
// store's public calls end in it, and so do the calls of other libraries that report through it.
[[nodiscard]] Status noted(Status status);
// The last error of this thread (success before any call).
const Status& lastError();

// The last error's code and text, and for code 90 the store's own code and message (else empty).
int errorCode();
std::string errorText();
std::string fileErrorCode();
std::string fileError();

}  // namespace quillery::records
