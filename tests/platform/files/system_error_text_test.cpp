#include "platform/files/system_error_text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cerrno>
#include <clocale>

using namespace quillery::files;

namespace {

bool installed(const char* name) {
    const locale_t l = newlocale(LC_ALL_MASK, name, locale_t(nullptr));
    if (l) freelocale(l);
    return l != nullptr;
}

}  // namespace

// The German texts are the C library's own; scripts/install-test-deps.sh makes the locale.
TEST(SystemErrorText, TheLibrarysOwnTextInTheLocalesLanguageElseEnglish) {
    ASSERT_TRUE(installed("de_DE.UTF-8")) << "de_DE.UTF-8 is not installed (scripts/install-test-deps.sh)";
    struct Case {
        int err;
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {ENOENT, "", "No such file or directory"},
        {ENOENT, "de_DE", "Datei oder Verzeichnis nicht gefunden"},
        {ENOSPC, "de_DE", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},  // UTF-8, not "?"
        {EACCES, "xx_YY", "Permission denied"},  // a locale this machine does not have
    };
    for (const Case& c : cases)
        EXPECT_EQ(systemErrorText(c.err, c.locale), c.text) << c.err << " " << c.locale;
}

// quillery-cli and the stored messages say the system's text in English even when the process
// runs in a German locale.
TEST(SystemErrorText, EnglishWhateverTheProcesssLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(systemErrorText(EACCES), "Permission denied");
    std::setlocale(LC_ALL, before.c_str());
}
