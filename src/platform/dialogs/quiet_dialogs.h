// A dialog service for runs without a user (benchmarks, child processes of tests): every message box
// is answered with its default button, every file dialog is cancelled, nothing is recorded.
#pragma once

#include <unistd.h>

#include "platform/dialogs/dialog_service.h"

namespace quillery::dialogs {

class QuietDialogs : public DialogService {
  public:
    unsigned message(const MessageRequest& request) override { return request.defaultButton; }
    std::optional<std::string> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileRequest&) override { return std::nullopt; }
    void beep() override {}
    void openUrl(const std::string&) override {}
    [[noreturn]] void halt(int exitCode) override { _exit(exitCode); }
};

}  // namespace quillery::dialogs
