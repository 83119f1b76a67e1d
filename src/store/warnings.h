// The program's reports of failures: CHECKERROR after the catalogue window's own operations, the
// numbered standard warnings of the report procedures, and the "Halt" that ends the program.
// Every box goes through the dialog service, so tests see each text and answer each box.
#pragma once

#include <string>
#include <string_view>

#include "platform/dialogs/dialog_service.h"
#include "platform/records/error.h"

namespace quillery::store {

// Numbers of the standard warnings.
enum Warning : int {
    kWarnInvalidFile = 1,
    kWarnInvalidKey = 2,
    kWarnKeyRebuildError = 3,
    kWarnCreateError = 4,
    kWarnOpenCreatedError = 5,
    kWarnFileAccessError = 30,
    kWarnRecordRetrieval = 35,
    kWarnViewOpen = 36,
};

// The error text of `status` (the thread's last error unless given) as the warnings show it: for
// code 90 the store's own message and code, else the error text and the code, e.g. "File Not Found
// (2)"; cut at 150. Worded by `words`: a window passes its dialog service's, quillery-cli says it
// in English.
std::string warningErrorText(const records::Status& status = records::lastError(),
                             const dialogs::Wording& words = dialogs::english());

// The store's own message of a code 90 `status` as `words` word it: the program's words of a system
// error in the user's language, the path as it is, and the system's text as the C library
// translates it ("Cannot read /b/x.csv: Permission denied"); another message (SQLite's, a filter's)
// by its entry in the translation, else as it is.
std::string storeMessage(const records::Status& status, const dialogs::Wording& words);

// CHECKERROR: when `status` (the thread's last error unless given) is a failure, shows ten blanks
// and its error text (no code) under `caption` with an OK button; for code 90 the store's own
// message and code in its place, e.g. "database disk image is malformed (11)", worded by
// `dialogs`. Does nothing on success.
void checkError(dialogs::DialogService& dialogs, std::string_view caption,
                const records::Status& status = records::lastError());

// Asks whether to rebuild the invalid key of `file` (Yes or No, Yes the default); returns the button.
unsigned askRebuildKey(dialogs::DialogService& dialogs, std::string_view file);

// STANDARDWARNING: shows warning `warningId` about `text1` (`text2` is unused by the warnings
// here) with the thread's last error and returns its result. Warnings that end the program do not return
// (dialogs.halt(0)). An unknown number shows nothing and returns 0.
int standardWarning(dialogs::DialogService& dialogs, int warningId, std::string_view text1 = {},
                    std::string_view text2 = {});

// Shows `text` under the caption "Halt" with an OK button, then ends the program with exit code 0.
[[noreturn]] void halt(dialogs::DialogService& dialogs, std::string_view text);

}  // namespace quillery::store
