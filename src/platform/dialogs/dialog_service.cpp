// The small helpers of the dialog service's requests.
#include "platform/dialogs/dialog_service.h"

#include <filesystem>

namespace quillery::dialogs {

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

std::string fillForm(std::string_view form, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < form.size(); ++i) {
        const size_t n = i + 1 < form.size() ? size_t(form[i + 1] - '0') : 0;
        if (form[i] == '%' && n >= 1 && n <= 9 && n <= values.size()) {
            out += values[n - 1];
            ++i;
        } else {
            out += form[i];
        }
    }
    return out;
}

MessageRequest formMessage(std::string form, std::vector<std::string> values, std::string caption, Icon icon,
                           unsigned buttons, unsigned defaultButton) {
    std::string text = fillForm(form, values);
    return {std::move(text), std::move(caption), icon, buttons, defaultButton,
            std::move(form), std::move(values)};
}

}  // namespace quillery::dialogs
