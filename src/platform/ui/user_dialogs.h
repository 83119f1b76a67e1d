// The dialog service the window layer itself uses (for the beep when a field refuses what was
// typed): the installed test Script when there is one, else the Qt dialogs.
#pragma once

#include "platform/dialogs/dialog_service.h"

namespace quillery::ui {

dialogs::DialogService& userDialogs();

}  // namespace quillery::ui
