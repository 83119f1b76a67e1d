/*
 * Copies the form one character at a time and appends values straight to the output, so inserted
 * text is not scanned again.
 */
#include "platform/text/form_text.h"

namespace quillery::text {

std::string fillForm(std::string_view form, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < form.size(); ++i) {
        // Zero marks a last character with no successor; a successor below '0' wraps to a huge
        // number, so the range test refuses both.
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

}  // namespace quillery::text
