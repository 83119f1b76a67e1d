// The dialog service: message boxes, the open and save file dialogs, the exclamation sound, the
// browser and the end of the program. Windows and warnings reach the user only through it, so tests
// answer every dialog from a script and see what was shown (ScriptedDialogs), while the program
// uses the Qt implementation of platform/ui.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/wording.h"
#include "platform/text/form_text.h"

namespace quillery::dialogs {

enum class Icon { None, Information, Exclamation, Question, Hand };

// Buttons of a message box; a set of them is or-ed together. message() returns the one pressed.
enum Button : unsigned {
    kOk = 1,
    kYes = 2,
    kNo = 4,
    kAbort = 8,
    kRetry = 16,
    kIgnore = 32,
    kCancel = 64,
};

struct MessageRequest {
    std::string text;  // a "|" starts a new line
    std::string caption;
    Icon icon = Icon::None;
    unsigned buttons = kOk;
    unsigned defaultButton = kOk;
    // A text made of fixed words and values (a path, an error): the words as one form with "%1",
    // "%2", ... where the values go, which is what a translation knows, and the values as they are.
    // Empty: `text` is a fixed text of its own.
    std::string form = {};
    std::vector<std::string> values = {};
};

using text::fillForm;

// A message whose text is `form` filled with `values`, the form and values kept for its translation.
MessageRequest formMessage(std::string form, std::vector<std::string> values, std::string caption, Icon icon,
                           unsigned buttons = kOk, unsigned defaultButton = kOk);

struct FileRequest {
    std::string title;
    std::string filter;   // "Description|*.pat|Other|*.*": pairs of description and pattern
    std::string initial;  // path shown first; may be empty
    // Where the dialog opens when `initial` names no folder of its own: the folder of the
    // collection in use (folderOf). Empty: the program's current folder. Requests may leave it out.
    std::string folder = {};
};

// The folder part of a path ("/home/reader/Books/Books.qly" -> "/home/reader/Books"); empty for a
// bare name.
std::string folderOf(const std::string& path);

// Thrown only by test implementations of halt(): lets a test see that the program would end here.
struct Halted {
    int exitCode;
};

class DialogService {
  public:
    virtual ~DialogService() = default;

    // Shows a message box and returns the button pressed (one of request.buttons). Closing the box
    // without a button returns the default button.
    virtual unsigned message(const MessageRequest& request) = 0;
    // Open style: only an existing file can be chosen. Empty when the user cancels.
    virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
    // Save style: a new name can be typed; replacing an existing file is confirmed by the user.
    virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;
    // The system's exclamation sound.
    virtual void beep() = 0;
    // Opens a web address in the desktop's browser without waiting; failures are not reported.
    virtual void openUrl(const std::string& url) = 0;
    // Ends the program at once with `exitCode`, without any cleanup by the program.
    [[noreturn]] virtual void halt(int exitCode) = 0;
    // How the texts this service shows are worded: the user's language in the window, English
    // unless an implementation says otherwise. The errors put into a message are worded by it.
    virtual const Wording& wording() const { return english(); }
};

}  // namespace quillery::dialogs
