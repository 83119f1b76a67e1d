// The system's error texts through strerror_l, so the process's own locale never decides the language.
#include "platform/files/system_error_text.h"

#include <locale.h>
#include <string.h>

namespace quillery::files {
namespace {

// The C locale, made once: strerror_l with it gives the untranslated texts.
locale_t plainLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

std::string textIn(int err, locale_t locale) {
    if (!locale) return strerror(err);
    return strerror_l(err, locale);
}

}  // namespace

std::string systemErrorText(int err) { return textIn(err, plainLocale()); }

std::string systemErrorText(int err, const std::string& localeName) {
    if (localeName.empty()) return systemErrorText(err);
    // The messages' category names the language; the characters' category must be UTF-8 too, or
    // the library writes "?" for every letter outside ASCII. The locale is made for each text,
    // which is cheap beside the failure it tells of, and freed at once.
    for (const char* encoding : {".UTF-8", ".utf8"}) {
        const std::string name = localeName + encoding;
        const locale_t base = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        if (!base) break;
        if (const locale_t messages = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name.c_str(), base)) {
            std::string shown = textIn(err, messages);
            freelocale(messages);
            return shown;
        }
        freelocale(base);
    }
    return systemErrorText(err);
}

}  // namespace quillery::files
