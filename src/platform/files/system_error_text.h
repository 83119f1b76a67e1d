// The C library's text for a system error number (an errno), in English or in the language of a
// locale, taken from the library's own message catalogue: the program never words these itself.
#pragma once

#include <string>

namespace quillery::files {

// The system's text for `err` in English ("No such file or directory"), whatever the locale of the
// process: quillery-cli and the stored messages always say it so.
std::string systemErrorText(int err);

// The system's text for `err` in the language of `localeName` ("de_DE"), as the C library's
// message catalogue has it ("Datei oder Verzeichnis nicht gefunden"). Not an error if that locale
// is not installed on this machine (locale -a does not list it) or the library has no translation
// for it: the English text comes back.
std::string systemErrorText(int err, const std::string& localeName);

}  // namespace quillery::files
