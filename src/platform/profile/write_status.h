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

    bool ok() const { return m_error == WriteError::None; }
    WriteError error() const { return m_error; }
    const std::string& message() const { return m_message; }

  private:
    WriteStatus(WriteError error, std::string message) : m_error(error), m_message(std::move(message)) {}

    WriteError m_error;
    std::string m_message;
};

}  // namespace quillery::profile
