// The progress window of the conversions, and their message boxes.
#include "catalogue/conversion_window.h"

#include <chrono>
#include <cstdint>

#include "platform/ui/translation.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

// The screen side of a conversion: progress windows that differ only in their titles, an object
// that hands the conversion's questions, messages and beeps to the dialog service, and the loop
// that drives a job. The job works inside the window's own event loop, one slice per opening or
// timer event, and the counter shown is refreshed from the job's result after each slice.
enum : int { kLabel = 1, kCount = 2 };

constexpr ControlDecl kProgressControls[] = {
    {.number = kLabel, .kind = Kind::Text, .at = {10, 12, 0, 0}, .text = "Converting Record #:"},
    {.number = kCount, .kind = Kind::Display, .at = {86, 12, 40, 10}, .picture = "n8", .use = "?COUNT"},
};

// A slice of copying between two ticks: short enough that the window stays responsive.
constexpr auto kSlice = std::chrono::milliseconds(40);

}  // namespace

// The header's extern declaration makes these constants visible to other files; without it a const
// at namespace scope would be local to this one.
const WindowDecl kProgressWindow{.title = "Converting File",
                                 .at = {0, 0, 140, 36},
                                 .icon = "book.ico",
                                 .flags = kCentre,
                                 .controls = kProgressControls};
const WindowDecl kProgress1Window{.title = "Converting File from .CSV",
                                  .at = {0, 0, 140, 36},
                                  .icon = "book.ico",
                                  .flags = kCentre,
                                  .controls = kProgressControls};
const WindowDecl kImportProgressWindow{.title = "Importing From Another Catalogue",
                                       .at = {0, 0, 140, 36},
                                       .icon = "book.ico",
                                       .flags = kCentre,
                                       .controls = kProgressControls};

bool ConversionWindowUi::confirmReplace(const std::string& path) {
    const unsigned pressed = m_dialogs.message(
        dialogs::formMessage(exchange::kReplaceQuestion, {path}, "Replace File", dialogs::Icon::Question,
                             dialogs::kYes | dialogs::kNo, dialogs::kNo));
    // Anything but Yes counts as a refusal, so the existing file is not replaced.
    return pressed == dialogs::kYes;
}

// The count goes unused because the window reads it from the job's result.
void ConversionWindowUi::progress(int64_t) {
    if (m_beep) m_dialogs.beep();
}

void ConversionWindowUi::message(const std::string& text) {
    m_dialogs.message({.text = text,
                       .caption = "",
                       .icon = dialogs::Icon::None,
                       .buttons = dialogs::kOk,
                       .defaultButton = dialogs::kOk});
}

const exchange::Wording& ConversionWindowUi::wording() const { return ui::userWording(); }

void runProgressWindow(const WindowDecl& decl, exchange::ConversionJob& job) {
    // Declared before the window that is bound to it, so it is destroyed after the window.
    int32_t count = 0;
    Window w(decl);
    w.bind(kCount, bind(count));
    w.open();
    bool running = true;
    while (auto e = w.accept()) {
        if (e->type == Event::CloseWindow) {
            job.stop();  // closed by hand before the end; nothing when the job has ended
            // Keeps a timer event that still arrives from stepping a stopped job.
            running = false;
        } else if (running && (e->type == Event::OpenWindow || e->type == Event::Timer)) {
            // The step gets a deadline 40 ms from now and returns whether work is left.
            running = job.step(exchange::ConversionJob::Clock::now() + kSlice);
            count = int32_t(job.result().count);
            // Changing the bound variable does not redraw the control by itself here, so it is
            // displayed after each slice.
            w.display(kCount);
            if (!running) {
                w.setTimer(0);
                w.close();
            } else {
                w.setWorkTimer(1);  // restarted after every slice: the window gets its turn between them
            }
        }
    }
}

}  // namespace quillery::catalogue
