// The small helpers of the dialog service's requests.
#include "platform/dialogs/dialog_service.h"

#include <filesystem>

namespace quillery::dialogs {

// Takes the folder from a path and builds message requests that carry both the finished text and
// the parts it was made from.
std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

MessageRequest formMessage(std::string form, std::vector<std::string> values, std::string caption, Icon icon,
                           unsigned buttons, unsigned defaultButton) {
    // Filled first, because the return moves the form and values away.
    std::string text = fillForm(form, values);
    return {std::move(text), std::move(caption), icon, buttons, defaultButton,
            std::move(form), std::move(values)};
}

}  // namespace quillery::dialogs
