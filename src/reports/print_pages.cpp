// PRINTPAGES: all pages, or a first and last page.
#include "reports/print_pages.h"

#include "platform/ui/window.h"

namespace quillery::reports {

using namespace ui;

namespace {

enum : int { kPrompt = 1, kRangeGroup, kAllPages, kRange, kFromPage, kToLabel, kToPage, kOk, kCancel };

constexpr ControlDecl kPrintPagesControls[] = {
    {.number = kPrompt, .kind = Kind::Text, .at = {8, 5, 0, 0}, .text = "Choose Print Range"},
    {.number = kRangeGroup, .kind = Kind::Option, .at = {8, 16, 134, 46}, .text = "Print Range", .use = "?RANGEGROUP"},
    {.number = kAllPages, .kind = Kind::Radio, .parent = kRangeGroup, .at = {16, 29, 60, 10}, .text = "&All Pages",
     .use = "?ALLPAGES"},
    {.number = kRange, .kind = Kind::Radio, .parent = kRangeGroup, .at = {16, 45, 36, 10}, .text = "&Range",
     .use = "?RANGE"},
    {.number = kFromPage, .kind = Kind::Entry, .at = {54, 44, 32, 12}, .picture = "n6", .flags = kRight,
     .use = "?FROMPAGE"},
    {.number = kToLabel, .kind = Kind::Text, .at = {90, 46, 10, 10}, .text = "to"},
    {.number = kToPage, .kind = Kind::Entry, .at = {102, 44, 32, 12}, .picture = "n6", .flags = kRight,
     .use = "?TOPAGE"},
    {.number = kOk, .kind = Kind::Button, .at = {44, 68, 45, 14}, .text = "&Print", .flags = kDefault, .use = "?OK"},
    {.number = kCancel, .kind = Kind::Button, .at = {97, 68, 45, 14}, .text = "Cancel", .use = "?CANCEL"},
};

constexpr WindowDecl kPrintPagesWindow{.title = "Choose Pages to Print",
                                       .at = {0, 0, 150, 88},
                                       .icon = "book.ico",
                                       .flags = kCentre,
                                       .controls = kPrintPagesControls};

constexpr int kAllPagesValue = 1;

bool soundRange(int from, int to) { return from >= 1 && to >= from; }

}  // namespace

PageChoice printPages(dialogs::DialogService& dialogs) {
    int fromPage = 0, toPage = 0;  // FROMPAGE, TOPAGE
    bool allPages = true;          // ALLPAGES
    PageChoice choice;
    Window w(kPrintPagesWindow);
    w.bind(kFromPage, bind(fromPage));
    w.bind(kToPage, bind(toPage));
    w.open();
    w.setValue(kRangeGroup, kAllPagesValue);
    w.disable(kFromPage);
    w.disable(kToPage);
    w.display();
    w.focus(kAllPages);
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kRangeGroup) {
            allPages = w.value(kRangeGroup) == kAllPagesValue;
            w.setEnabled(kFromPage, !allPages);
            w.setEnabled(kToPage, !allPages);
            if (!allPages) w.focus(kFromPage);
        } else if (e->control == kOk) {
            if (!allPages && !soundRange(fromPage, toPage)) {
                dialogs.message({.text = "Enter the pages to print as a first page of 1 or more|and a last "
                                         "page no lower than the first.",
                                 .caption = "Choose Pages to Print",
                                 .icon = dialogs::Icon::Exclamation});
                w.focus(kFromPage);
                continue;
            }
            choice = allPages ? PageChoice{true, -1, -1} : PageChoice{true, fromPage, toPage};
            w.close();
        } else if (e->control == kCancel) {
            choice = {};
            w.close();
        }
    }
    return choice;
}

}  // namespace quillery::reports
