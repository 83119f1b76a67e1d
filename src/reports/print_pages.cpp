// PRINTPAGES: all pages, or a first and last page.
#include "reports/print_pages.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "platform/ui/window.h"
#include "reports/report_run.h"

namespace quillery::reports {

using namespace ui;

namespace {

// Asks which pages of a report to make and, for a label sheet, which label to start at. Two
// windows are built from one shared set of range controls, and printPages picks one by whether
// labelsPerSheet is above 0. The entries write into local variables through bindings, and the
// event loop checks those variables when OK is pressed. A refused entry gets a message and the
// focus while the window stays open; an accepted one fills the PageChoice that is returned once
// the window has closed.
enum : int {
    kPrompt = 1,
    kRangeGroup,
    kAllPages,
    kRange,
    kFromPage,
    kToLabel,
    kToPage,
    kOk,
    kCancel,
    kStartLabelPrompt,
    kStartLabel
};

// The controls both layouts share: the prompt and the range group with its two pages.
constexpr ControlDecl kPageRangeControls[] = {
    {.number = kPrompt, .kind = Kind::Text, .at = {8, 5, 0, 0}, .text = "Choose Print Range"},
    {.number = kRangeGroup,
     .kind = Kind::Option,
     .at = {8, 16, 134, 46},
     .text = "Print Range",
     .use = "?RANGEGROUP"},
    {.number = kAllPages,
     .kind = Kind::Radio,
     .parent = kRangeGroup,
     .at = {16, 29, 60, 10},
     .text = "&All Pages",
     .use = "?ALLPAGES"},
    {.number = kRange,
     .kind = Kind::Radio,
     .parent = kRangeGroup,
     .at = {16, 45, 36, 10},
     .text = "&Range",
     .use = "?RANGE"},
    {.number = kFromPage,
     .kind = Kind::Entry,
     .at = {54, 44, 32, 12},
     .picture = "n6",
     .flags = kRight,
     .use = "?FROMPAGE",
     .name = "From page"},
    {.number = kToLabel, .kind = Kind::Text, .at = {90, 46, 10, 10}, .text = "to"},
    {.number = kToPage,
     .kind = Kind::Entry,
     .at = {102, 44, 32, 12},
     .picture = "n6",
     .flags = kRight,
     .use = "?TOPAGE",
     .name = "To page"},
};

// The shared range controls followed by a layout's own.
template <size_t N>
constexpr std::array<ControlDecl, std::size(kPageRangeControls) + N> withPageRange(
    const ControlDecl (&own)[N]) {
    std::array<ControlDecl, std::size(kPageRangeControls) + N> all{};
    // One index runs through both loops, so the layout's own controls follow the shared ones in
    // the order they are declared.
    size_t i = 0;
    for (const ControlDecl& c : kPageRangeControls) all[i++] = c;
    for (const ControlDecl& c : own) all[i++] = c;
    return all;
}

constexpr ControlDecl kPrintPagesOwn[] = {
    {.number = kOk,
     .kind = Kind::Button,
     .at = {44, 68, 45, 14},
     .text = "&Preview...",
     .flags = kDefault,
     .use = "?OK"},
    {.number = kCancel, .kind = Kind::Button, .at = {97, 68, 45, 14}, .text = "Cancel", .use = "?CANCEL"},
};
// Seven shared controls and two buttons make nine.
constexpr auto kPrintPagesControls = withPageRange(kPrintPagesOwn);

// A label sheet: the same, with the label to start at below the range.
constexpr ControlDecl kPrintLabelsOwn[] = {
    {.number = kStartLabelPrompt, .kind = Kind::Text, .at = {8, 70, 90, 10}, .text = "&Start at label"},
    {.number = kStartLabel,
     .kind = Kind::Entry,
     .at = {102, 68, 32, 12},
     .picture = "n4",
     .flags = kRight,
     .use = "?STARTLABEL"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {44, 90, 45, 14},
     .text = "&Preview...",
     .flags = kDefault,
     .use = "?OK"},
    {.number = kCancel, .kind = Kind::Button, .at = {97, 90, 45, 14}, .text = "Cancel", .use = "?CANCEL"},
};
// Seven shared controls and four of its own make eleven. The buttons sit at 90 instead of 68 to
// leave a row for the label entry.
constexpr auto kPrintLabelsControls = withPageRange(kPrintLabelsOwn);

constexpr WindowDecl kPrintPagesWindow{.title = "Choose Pages to Print",
                                       .at = {0, 0, 150, 88},
                                       .icon = "book.ico",
                                       .flags = kCentre,
                                       .controls = kPrintPagesControls};

// Higher by the same 22 units the buttons move down: 88 + 22 = 110.
constexpr WindowDecl kPrintLabelsWindow{.title = "Choose Pages to Print",
                                        .at = {0, 0, 150, 110},
                                        .icon = "book.ico",
                                        .flags = kCentre,
                                        .controls = kPrintLabelsControls};

// The value of the range group while All Pages is chosen. It is written to preset the group and
// compared on each change, so it has to stay in step with the order of the radio buttons.
constexpr int kAllPagesValue = 1;

// The frame's rule for a range, where -1 leaves an end open. A typed page is never an open end:
// anything below 1 counts as page 0, which the rule refuses.
bool soundRange(int from, int to) { return pageRangeProblem(std::max(from, 0), std::max(to, 0)).empty(); }

}  // namespace

PageChoice printPages(dialogs::DialogService& dialogs, int labelsPerSheet) {
    int fromPage = 0, toPage = 0;  // FROMPAGE, TOPAGE
    bool allPages = true;          // ALLPAGES
    int startLabel = 1;
    const bool labels = labelsPerSheet > 0;
    // Starts as "not printed", so leaving the loop by the close box gives the same answer as
    // Cancel.
    PageChoice choice;
    // Declared after the variables bound to it, so the window is destroyed before them and its
    // bindings do not outlive what they point to.
    Window w(labels ? kPrintLabelsWindow : kPrintPagesWindow);
    w.bind(kFromPage, bind(fromPage));
    w.bind(kToPage, bind(toPage));
    // The entry exists only in the label layout, so it is bound only there; startLabel otherwise
    // keeps its 1.
    if (labels) w.bind(kStartLabel, bind(startLabel));
    w.open();
    // The group, the two disabled page entries and allPages = true have to agree at the start,
    // because allPages is updated only when the group reports a change.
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
            // The range is judged on OK and not while it is typed, as one page may be changed
            // before the other. Choosing Range and leaving both pages at 0 is refused; 3 to 3 is a
            // valid single page.
            if (!allPages && !soundRange(fromPage, toPage)) {
                dialogs.message({.text = "Enter the pages to print as a first page of 1 or more|and a last "
                                         "page no lower than the first.",
                                 .caption = "Choose Pages to Print",
                                 .icon = dialogs::Icon::Exclamation});
                w.focus(kFromPage);
                continue;
            }
            // Both ends count: with 30 labels per sheet, 1 and 30 are taken, 0 and 31 are refused.
            if (labels && (startLabel < 1 || startLabel > labelsPerSheet)) {
                dialogs.message({.text = "A sheet holds labels 1 to " + std::to_string(labelsPerSheet) +
                                         ".|Enter the label of the first sheet to start at.",
                                 .caption = "Choose Pages to Print",
                                 .icon = dialogs::Icon::Exclamation});
                w.focus(kStartLabel);
                continue;
            }
            // Pages typed earlier stay in the variables after a change back to All Pages, so they
            // are not copied then: 2 to 5 followed by All Pages still gives -1 and -1.
            choice = allPages ? PageChoice{true, -1, -1} : PageChoice{true, fromPage, toPage};
            choice.firstLabel = labels ? startLabel : 1;
            w.close();
        } else if (e->control == kCancel) {
            choice = {};
            w.close();
        }
    }
    return choice;
}

}  // namespace quillery::reports
