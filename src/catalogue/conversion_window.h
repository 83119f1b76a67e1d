// What both conversion procedures show: the progress window with its record counter, and the
// message boxes through which a conversion asks and reports.
#pragma once

#include <string>

#include "exchange/conversion_job.h"
#include "exchange/conversion_ui.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/ui/control_decl.h"

namespace quillery::catalogue {

// The progress windows PROGRESS ("Converting File") and PROGRESS1 ("Converting File from .CSV").
extern const ui::WindowDecl kProgressWindow;
extern const ui::WindowDecl kProgress1Window;
// The same window for the import of another catalogue's export.
extern const ui::WindowDecl kImportProgressWindow;

// A conversion's questions and messages as message boxes: "Error: ..." texts with an empty caption,
// no icon and an OK button; the question before replacing a file with Yes and No, No the default.
// With `beepPerRecord` the exclamation sound plays once for every record written.
class ConversionWindowUi : public exchange::ConversionUi {
  public:
    ConversionWindowUi(dialogs::DialogService& dialogs, bool beepPerRecord)
        : m_dialogs(dialogs), m_beep(beepPerRecord) {}

    bool confirmReplace(const std::string& path) override;
    void progress(int64_t count) override;
    void message(const std::string& text) override;
    const exchange::Wording& wording() const override;

  private:
    dialogs::DialogService& m_dialogs;
    bool m_beep;
};

// Opens `window` and runs `job` (already started) a slice at a time between timer ticks, showing
// the number of records written, until the job ends; then closes the window. Closing the window
// by hand stops the job.
void runProgressWindow(const ui::WindowDecl& window, exchange::ConversionJob& job);

}  // namespace quillery::catalogue
