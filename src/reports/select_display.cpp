// PREVIEW:SELECTDISPLAY: the thumbnail grid, across and down.
#include <algorithm>

#include "platform/ui/window.h"
#include "reports/preview_dialogs.h"

namespace quillery::reports {

using namespace ui;

namespace {

// Lets the user set how many pages the preview shows each way, by tying two spin boxes to the
// caller's own variables and handling the window's events until there are no more.
enum : int { kGroup = 1, kAcrossBox, kAcross, kDownBox, kDown, kOk };

constexpr ControlDecl kSelectControls[] = {
    {.number = kGroup, .kind = Kind::Box, .at = {3, 2, 135, 43}, .text = "Pages Displayed", .use = "?GROUP1"},
    {.number = kAcrossBox, .kind = Kind::Box, .at = {7, 10, 62, 32}, .text = "Across"},
    {.number = kAcross,
     .kind = Kind::Spin,
     .at = {13, 22, 50, 12},
     .picture = "n2",
     .use = "?INPUT:PAGESACROSS",
     .name = "Pages across"},
    {.number = kDownBox, .kind = Kind::Box, .at = {72, 10, 62, 32}, .text = "Down"},
    {.number = kDown,
     .kind = Kind::Spin,
     .at = {79, 22, 50, 12},
     .picture = "n2",
     .use = "?INPUT:PAGESDOWN",
     .name = "Pages down"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {98, 47, 40, 14},
     .text = "OK",
     .flags = kDefault,
     .use = "?OK"},
};

constexpr WindowDecl kSelectWindow{.title = "Change the Report Display",
                                   .at = {0, 0, 141, 64},
                                   .icon = "book.ico",
                                   .flags = kCentre,
                                   .controls = kSelectControls};

}  // namespace

void selectDisplay(int& across, int& down) {
    // Clamped before binding, so that the spin boxes start within the range set below: 0 becomes 1
    // and 25 becomes 10. The caller's values are corrected here even if the user enters nothing.
    across = std::clamp(across, 1, 10);
    down = std::clamp(down, 1, 10);
    Window w(kSelectWindow);
    w.setRange(kAcross, 1, 10);
    w.setRange(kDown, 1, 10);
    w.bind(kAcross, bind(across));
    w.bind(kDown, bind(down));
    w.open();
    w.display();
    w.focus(kAcross);
    // OK closes the window but does not leave the loop, which ends when accept() gives no further
    // event.
    while (auto e = w.accept())
        if (e->type == Event::Accepted && e->control == kOk) w.close();
}

}  // namespace quillery::reports
