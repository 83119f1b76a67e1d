// A Status is the result of a store call: success, or one of the store's error codes with its text,
// and for code 90 the store's own code and message (SQLite's, the system's, or the store's own).
// Every call of platform/records returns one; the caller looks at it at once.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillery::records {

inline constexpr int kNoError = 0;
inline constexpr int kFileNotFound = 2;         // "File Not Found"
inline constexpr int kAccessDenied = 5;         // "Access Denied"
inline constexpr int kEntryNotFound = 30;       // "Entry Not Found"
inline constexpr int kIsLocked = 32;            // "File Is Already Locked"
inline constexpr int kRecordNotAvailable = 33;  // "Record Not Available"
inline constexpr int kRebuildKey = 46;          // "Key File Must Be Rebuilt"
inline constexpr int kInvalidLayout = 47;       // "Invalid Record Declaration"
inline constexpr int kAlreadyOpen = 52;         // "File Already Open"
inline constexpr int kLogoutActive = 56;        // "LOGOUT Already Active"
inline constexpr int kFileSystemError = 90;     // "File System Error"; see Status::fileSystem()
inline constexpr int kLogoutNotActive = 91;     // "LOGOUT Not Active"

// The text shown for `code`; empty for 0, "Unknown Error" for a code the store never sets.
std::string_view errorTextFor(int code);

class [[nodiscard]] Status {
  public:
    // Success.
    Status() = default;
    // A failure with one of the codes above and no message of the store's own (code 0 is success).
    [[nodiscard]] static Status error(int code) { return Status(code, {}, {}); }
    // Code 90 with the store's own code ("11" from SQLite, an errno, "quillery", "filter", ...) and
    // message.
    [[nodiscard]] static Status fileSystem(std::string fileCode, std::string message) {
        return Status(kFileSystemError, std::move(fileCode), std::move(message));
    }
    // Code 90 for the system's error `err` (an errno, which is also the store's own code) in what
    // the program was doing: `form` is its words with "%1" where `value` (a path) goes ("Cannot
    // read %1"); the message is the form filled, ": " and the system's text in English.
    [[nodiscard]] static Status systemError(std::string form, std::string value, int err);
    // Code 90 with the store's own code and a message in the program's words: `form` with "%1",
    // "%2", ... where `values` go (a line number, a value read), filled in English; a window says the
    // form in the user's language.
    [[nodiscard]] static Status worded(std::string fileCode, std::string form,
                                       std::vector<std::string> values);

    bool ok() const { return m_code == kNoError; }
    int code() const { return m_code; }
    // The text of the code ("File Not Found"); empty on success.
    std::string_view text() const { return errorTextFor(m_code); }
    // For code 90: the store's own code and message; else empty.
    const std::string& fileCode() const { return m_fileCode; }
    const std::string& message() const { return m_message; }
    // For a status of systemError() or worded(): the form, its values and the errno (0 for worded())
    // the message is made of, so that a window can say it in the user's language; else empty and 0.
    const std::string& form() const { return m_form; }
    const std::vector<std::string>& formValues() const { return m_formValues; }
    int systemErrorNumber() const { return m_systemError; }

    // A status is compared with a code: `if (file.open() == kRebuildKey)`.
    friend bool operator==(const Status& s, int code) { return s.m_code == code; }

  private:
    Status(int code, std::string fileCode, std::string message)
        : m_code(code), m_fileCode(std::move(fileCode)), m_message(std::move(message)) {}

    int m_code = kNoError;
    std::string m_fileCode;
    std::string m_message;
    std::string m_form;
    std::vector<std::string> m_formValues;
    int m_systemError = 0;
};

// Code 90 for the system's error `err` (an errno) about `what`: "<what>: <the system's reason>".
[[nodiscard]] Status systemFailure(const std::string& what, int err);

}  // namespace quillery::records
