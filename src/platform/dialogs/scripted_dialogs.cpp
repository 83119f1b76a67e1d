// Scripted answers for dialogs in tests.
#include "platform/dialogs/scripted_dialogs.h"

namespace quillery::dialogs {

// Plays back two first-in, first-out queues of answers, one for message boxes and one shared by
// the open and save dialogs. Each request is recorded before it is checked, so a dialog that
// throws still appears in what was shown. The order between a message box and a file dialog is not
// checked.
void ScriptedDialogs::answerMessage(unsigned button, std::string caption) {
    m_messageAnswers.push_back({button, std::move(caption)});
}

void ScriptedDialogs::answerFile(std::optional<std::string> path, std::string title) {
    m_fileAnswers.push_back({std::move(path), std::move(title)});
}

unsigned ScriptedDialogs::message(const MessageRequest& request) {
    m_messages.push_back(request);
    if (m_messageAnswers.empty())
        throw ScriptError("unscripted message box \"" + request.caption + "\": " + request.text);
    MessageAnswer a = m_messageAnswers.front();
    // Thrown before the pop, so a mismatched answer stays queued and scriptDone() remains false.
    if (!a.caption.empty() && a.caption != request.caption)
        throw ScriptError("message box \"" + request.caption + "\" came where \"" + a.caption +
                          "\" was scripted");
    m_messageAnswers.pop_front();
    // Buttons are bits: a scripted kYes (2) on a box with kOk | kCancel (65) gives 0 and throws.
    if ((a.button & request.buttons) == 0)
        throw ScriptError("scripted button is not on message box \"" + request.caption + "\"");
    return a.button;
}

std::optional<std::string> ScriptedDialogs::nextFile(const FileRequest& request) {
    m_files.push_back(request);
    if (m_fileAnswers.empty()) throw ScriptError("unscripted file dialog \"" + request.title + "\"");
    FileAnswer a = m_fileAnswers.front();
    if (!a.title.empty() && a.title != request.title)
        throw ScriptError("file dialog \"" + request.title + "\" came where \"" + a.title +
                          "\" was scripted");
    m_fileAnswers.pop_front();
    return a.path;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileRequest& request) { return nextFile(request); }
std::optional<std::string> ScriptedDialogs::saveFile(const FileRequest& request) { return nextFile(request); }

// Throwing keeps the promise never to return while leaving the test process running.
void ScriptedDialogs::halt(int exitCode) { throw Halted{exitCode}; }

}  // namespace quillery::dialogs
