// Texts, captions, icons and buttons of the program's failure reports.
#include "store/warnings.h"

#include <cstdlib>

#include "platform/text/fixed_string.h"
#include "platform/text/utf8.h"

namespace quillery::store {

using dialogs::Icon;
using text::rtrim;

namespace {

// For a file system error, the store's own message and code, e.g. "database disk image is malformed (11)".
std::string fileSystemErrorText(const records::Status& status, const dialogs::Wording& words) {
    return std::string(rtrim(storeMessage(status, words))) + " (" + std::string(rtrim(status.fileCode())) +
           ")";
}

// The text of the status's code, "File Not Found", in the words' language.
std::string codeText(const records::Status& status, const dialogs::Wording& words) {
    return words.say(std::string(rtrim(status.text())).c_str(), {});
}

}  // namespace

std::string storeMessage(const records::Status& status, const dialogs::Wording& words) {
    if (!status.form().empty())
        return words.failure(status.form(), status.formValues(), status.systemErrorNumber());
    // SQLite's messages (its result code is the store's own code) have entries of their own in the
    // translation; the store's and the filters' own messages are told as they are.
    const bool fromSqlite =
        !status.fileCode().empty() && status.fileCode().find_first_not_of("0123456789") == std::string::npos;
    return fromSqlite ? words.say(status.message().c_str(), {}) : status.message();
}

std::string warningErrorText(const records::Status& status, const dialogs::Wording& words) {
    std::string t;
    if (status == records::kFileSystemError)
        t = fileSystemErrorText(status, words);
    else
        t = codeText(status, words) + " (" + std::to_string(status.code()) + ")";
    t = std::string(text::firstChars(t, 150));
    return t;
}

void checkError(dialogs::DialogService& dialogs, std::string_view caption, const records::Status& status) {
    if (status.ok()) return;
    // "File System Error" alone says nothing: the store's own message and code say what failed.
    const dialogs::Wording& words = dialogs.wording();
    const std::string text =
        status == records::kFileSystemError ? fileSystemErrorText(status, words) : codeText(status, words);
    dialogs.message(
        {std::string(10, ' ') + text, std::string(caption), Icon::Information, dialogs::kOk, dialogs::kOk});
}

unsigned askRebuildKey(dialogs::DialogService& dialogs, std::string_view file) {
    return dialogs.message(dialogs::formMessage("%1 key file is invalid.  Do you want to rebuild the key?",
                                                {std::string(file)}, "Invalid Key", Icon::Exclamation,
                                                dialogs::kYes | dialogs::kNo, dialogs::kYes));
}

void halt(dialogs::DialogService& dialogs, std::string_view text) {
    dialogs.message({std::string(text), "Halt", Icon::None, dialogs::kOk, dialogs::kOk});
    dialogs.halt(0);
    std::abort();  // halt() does not return; this keeps the promise for the compiler
}

int standardWarning(dialogs::DialogService& dialogs, int warningId, std::string_view text1,
                    std::string_view) {
    const std::string err = warningErrorText(records::lastError(), dialogs.wording());
    const std::string first(rtrim(text1));
    // Each text a form of fixed words, the error as %1 and the file as %2.
    auto ok = [&](const char* form, const char* caption) {
        return dialogs.message(dialogs::formMessage(form, {err, first}, caption, Icon::Information));
    };
    switch (warningId) {
        case kWarnInvalidFile:
            ok("Error: (%1) accessing %2.  Press OK to end this application.", "Invalid File");
            halt(dialogs, "Invalid File!");
        case kWarnInvalidKey: {
            unsigned b = askRebuildKey(dialogs, first);
            if (b == dialogs::kNo) halt(dialogs, "Invalid Key!");
            return 2;
        }
        case kWarnKeyRebuildError:
            ok("Error: (%1) repairing key for %2.  Press OK to end this application.", "Key Rebuild Error");
            halt(dialogs, "Error Rebuilding Key!");
        case kWarnCreateError:
            ok("Error: (%1) creating %2.  Press OK to end this application.", "File Creation Error");
            halt(dialogs, "File Creation Error!");
        case kWarnOpenCreatedError:
            ok("Error: (%1) opening created file:%2.  Press OK to end this application.",
               "File Creation Error");
            halt(dialogs, "File Creation Error!");
        case kWarnFileAccessError:
            return static_cast<int>(ok("File (%2) could not be opened.  Error: %1.", "File Access Error"));
        case kWarnRecordRetrieval:
            ok("Error: (%1) attempting to access a record from the %2 file.  Returning to previous window.",
               "Record Retrieval Error");
            return 0;
        case kWarnViewOpen:
            ok("Error: (%1) attempting to open the current VIEW. Filter and Range Limits ignored.",
               "View Open Error");
            return 0;
        default:
            return 0;
    }
}

}  // namespace quillery::store
