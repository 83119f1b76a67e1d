// A dialog service for tests: answers every dialog from a queue of scripted answers, records what
// was shown, and fails the test at once (throws ScriptError) when a dialog comes that the script has
// no answer for, so a test never hangs waiting for a user.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_service.h"

namespace quillery::dialogs {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptedDialogs : public DialogService {
  public:
    // Script the next message box: it must have `caption` (empty matches any caption) and is
    // answered with `button`.
    void answerMessage(unsigned button, std::string caption = {});
    // Script the next file dialog: it must have `title` (empty matches any); nullopt cancels it.
    void answerFile(std::optional<std::string> path, std::string title = {});

    unsigned message(const MessageRequest& request) override;
    std::optional<std::string> openFile(const FileRequest& request) override;
    std::optional<std::string> saveFile(const FileRequest& request) override;
    void beep() override { ++m_beeps; }
    void openUrl(const std::string& url) override { m_urls.push_back(url); }
    [[noreturn]] void halt(int exitCode) override;

    // What was shown, in order.
    const std::vector<MessageRequest>& messages() const { return m_messages; }
    const std::vector<FileRequest>& fileDialogs() const { return m_files; }
    const std::vector<std::string>& urls() const { return m_urls; }
    int beeps() const { return m_beeps; }
    // True when every scripted answer was used.
    bool scriptDone() const { return m_messageAnswers.empty() && m_fileAnswers.empty(); }

  private:
    struct MessageAnswer {
        unsigned button;
        std::string caption;
    };
    struct FileAnswer {
        std::optional<std::string> path;
        std::string title;
    };
    std::optional<std::string> nextFile(const FileRequest& request);

    std::deque<MessageAnswer> m_messageAnswers;
    std::deque<FileAnswer> m_fileAnswers;
    std::vector<MessageRequest> m_messages;
    std::vector<FileRequest> m_files;
    std::vector<std::string> m_urls;
    int m_beeps = 0;
};

}  // namespace quillery::dialogs
