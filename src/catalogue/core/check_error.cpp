// The caption check of the catalogue window.
#include "catalogue/core/check_error.h"

#include "platform/records/error.h"

namespace quillery::catalogue {

// Returns nothing, so a caller that must stop on a failure has to test its status itself.
void checkError(dialogs::DialogService& dialogs, int code, const std::string& caption) {
    if (code == records::kNoError) return;
    dialogs::MessageRequest box;
    // The text is looked up from the number alone, so different failures with the same code read
    // alike; the caption tells them apart.
    box.text = std::string(10, ' ') + std::string(records::errorTextFor(code));
    box.caption = caption;
    box.icon = dialogs::Icon::Information;
    box.buttons = dialogs::kOk;
    box.defaultButton = dialogs::kOk;
    dialogs.message(box);
}

}  // namespace quillery::catalogue
