// PREVIEW:JUMPTOPAGE: one spin box over the report's pages.
#include <algorithm>

#include "platform/ui/window.h"
#include "reports/preview_dialogs.h"

namespace quillery::reports {

using namespace ui;

namespace {

// Asks for a report page in a small window and returns the page to show. The spin box writes to a
// local variable through its binding, and only OK carries that over into the result, so any other
// way out returns the current page unchanged.
enum : int { kJumpPrompt = 1, kJumpPage, kJumpOk, kJumpCancel };

constexpr ControlDecl kJumpControls[] = {
    {.number = kJumpPrompt, .kind = Kind::Text, .at = {5, 8, 0, 0}, .text = "&Page:", .use = "?JUMPPROMPT"},
    {.number = kJumpPage,
     .kind = Kind::Spin,
     .at = {30, 7, 50, 12},
     .tip = "Select a page of the report",
     .picture = "n5",
     .use = "?JUMPPAGE"},
    {.number = kJumpOk,
     .kind = Kind::Button,
     .at = {89, 7, 40, 12},
     .text = "OK",
     .tip = "Jump to the selected page",
     .flags = kDefault,
     .use = "?OKBUTTON"},
    {.number = kJumpCancel,
     .kind = Kind::Button,
     .at = {134, 7, 40, 12},
     .text = "Cancel",
     .tip = "Cancel this selection",
     .use = "?CANCELBUTTON"},
};

constexpr WindowDecl kJumpWindow{.title = "Jump to a Report Page",
                                 .at = {0, 0, 181, 26},
                                 .icon = "book.ico",
                                 .flags = kCentre,
                                 .controls = kJumpControls};

}  // namespace

int jumpToPage(int currentPage, int totalPages, int firstPage) {
    // Keeps the range from being empty, as std::clamp needs its low bound not above its high one:
    // no pages with a first page of 1 becomes 1 to 1.
    totalPages = std::max(totalPages, firstPage);
    // With pages 1 to 10, a current page of 12 starts the box at 10, yet Cancel still returns 12.
    int jumpPage = std::clamp(currentPage, firstPage, totalPages);  // JUMPPAGE
    int returnPage = currentPage;                                   // RETURNPAGE
    Window w(kJumpWindow);
    w.setRange(kJumpPage, firstPage, totalPages);
    w.bind(kJumpPage, bind(jumpPage));
    w.open();
    w.display();
    w.focus(kJumpPage);
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kJumpOk) {
            // Clamped again so that OK returns a page within the range whatever the bound variable
            // holds.
            returnPage = std::clamp(jumpPage, firstPage, totalPages);
            w.close();
        }
        if (e->control == kJumpCancel) w.close();
    }
    return returnPage;
}

}  // namespace quillery::reports
