// The result of writing to a settings file: success, or what went wrong with a message that names
// the file and the system's reason.
#pragma once

#include <string>
#include <utility>

namespace quillery::profile {

enum class WriteError {
    None,
    BadName,      // a section or entry name that cannot be written as a line of the file
    BadValue,     // a value holding a line break
    ReadFailed,   // the file exists but could not be read; it was left alone
    WriteFailed,  // the new file could not be written or put in place; the old one is intact
};

class [[nodiscard]] WriteStatus {
  public:
    static WriteStatus success() { return WriteStatus(WriteError::None, {}); }
    static WriteStatus failure(WriteError error, std::string message) {
        return WriteStatus(error, std::move(message));
    }
    // A failure of the system's (errno `err`; 0 when the system gave none) at a step in the program's
    // words: `form` with "%1" for `path` ("Cannot write %1"). The message is the form filled, then
    // ": " and the system's reason in English, so that a window can say it in the user's language.
    static WriteStatus systemFailure(WriteError error, const std::string& form, std::string path, int err);

    bool ok() const { return m_error == WriteError::None; }
    WriteError error() const { return m_error; }
    const std::string& message() const { return m_message; }
    // Of a systemFailure(): its form, path and errno; else empty and 0.
    const std::string& form() const { return m_form; }
    const std::string& path() const { return m_path; }
    int systemErrorNumber() const { return m_err; }

  private:
    WriteStatus(WriteError error, std::string message) : m_error(error), m_message(std::move(message)) {}

    WriteError m_error;
    std::string m_message;
    std::string m_form;
    std::string m_path;
    int m_err = 0;
};

}  // namespace quillery::profile
