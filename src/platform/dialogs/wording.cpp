// The texts as the program writes them.
#include "platform/dialogs/wording.h"

#include <string_view>

#include "platform/dialogs/dialog_service.h"
#include "platform/files/system_error_text.h"

namespace quillery::dialogs {

// Puts values, counts and system errors into the program's English forms. The virtual methods are
// the points a translation overrides; failure() is built on say() and systemError(), so it follows
// them.
std::string Wording::say(const char* form, const std::vector<std::string>& values) const {
    return fillForm(form, values);
}

// %n is replaced before fillForm() runs, so a "%n" inside one of the values is left as it is.
std::string Wording::count(const char* one, const char* many, int64_t count,
                           const std::vector<std::string>& values) const {
    const std::string_view form = count == 1 ? one : many;
    std::string out;
    for (size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
            out += std::to_string(count);
            ++i;
        } else {
            out += form[i];
        }
    }
    return fillForm(out, values);
}

std::string Wording::number(int64_t n) const {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: in 5936 before the 9.
        // The test i > 0 keeps 936 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return n < 0 ? "-" + out : out;
}

std::string Wording::systemError(int err) const { return files::systemErrorText(err); }

std::string Wording::failure(const std::string& form, const std::vector<std::string>& values, int err) const {
    // A bare "%1" skips say(), so no translation is looked up for it.
    const std::string step = form == "%1" && !values.empty() ? values[0] : say(form.c_str(), values);
    return err == 0 ? step : step + ": " + systemError(err);
}

const Wording& english() {
    static const Wording words;
    return words;
}

}  // namespace quillery::dialogs
