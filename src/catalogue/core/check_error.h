// The catalogue window's check after its own file and list operations: a failure is shown under a
// caption that names what failed, and the caller goes on.
#pragma once

#include <string>

#include "platform/dialogs/dialog_service.h"

namespace quillery::catalogue {

// Does nothing when `code` is 0. Otherwise shows ten blanks and the error text of `code` under
// `caption`, with the information icon and an OK button.
void checkError(dialogs::DialogService& dialogs, int code, const std::string& caption);

}  // namespace quillery::catalogue
