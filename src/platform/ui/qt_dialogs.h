// The dialog service on Qt: QMessageBox, QFileDialog, the desktop's beep and browser.
#pragma once

#include <QString>

#include "platform/dialogs/dialog_service.h"

class QWidget;

namespace quillery::ui {

class QtDialogs : public dialogs::DialogService {
  public:
    unsigned message(const dialogs::MessageRequest& request) override;
    std::optional<std::string> openFile(const dialogs::FileRequest& request) override;
    std::optional<std::string> saveFile(const dialogs::FileRequest& request) override;
    void beep() override;
    // Hands the address to the desktop (QDesktopServices), never to a shell.
    void openUrl(const std::string& url) override;
    [[noreturn]] void halt(int exitCode) override;
    // The user's language (userWording()).
    const dialogs::Wording& wording() const override;
};

// "Gif|*.GIF|JPEG|*.jpg;*.jpeg" -> "Gif (*.GIF *.gif);;JPEG (*.jpg *.JPG *.jpeg *.JPEG)". Each pattern
// also matches its other letter case, since file names on this system are case-sensitive and the
// filters were written for one that is not. A description without a pattern is dropped.
QString toQtFilter(const std::string& filter);
// The extension a save dialog adds to a name typed without one: that of the filter's first pattern,
// in small letters ("Quillery|*.QLY|ALL|*.*" -> "qly"); empty when that pattern is no "*.ext".
QString defaultSuffix(const std::string& filter);
// A message text for display: "|" starts a new line.
QString toMessageText(const std::string& text);
// The text a message box shows for `request`: its form in the user's language with its values put
// in, or its own text translated.
QString shownText(const dialogs::MessageRequest& request);

}  // namespace quillery::ui
