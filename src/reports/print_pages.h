// PRINTPAGES: the "Choose Pages to Print" dialog that comes before a report makes its first page.
#pragma once

#include "platform/dialogs/dialog_service.h"

namespace quillery::reports {

// What the user chose. `from` and `to` are 1-based and inclusive; both are -1 for all pages.
struct PageChoice {
    bool print = false;  // PRINTOK: "Preview..." pressed; false for "Cancel" or the close box
    int from = -1;       // PRINTPROPFROM
    int to = -1;         // PRINTPROPTO
    int firstLabel = 1;  // label sheets: the label of the first sheet the first book goes to
    bool allPages() const { return from == -1 && to == -1; }
    friend bool operator==(const PageChoice&, const PageChoice&) = default;
};

// Runs the dialog modally. A range is only taken when it makes sense: a first page of 1 or more
// and a last page no lower than the first. Any other range is refused with a message through
// `dialogs` and the dialog stays open, so a report is never started on a range that could only
// print nothing. Whether the range reaches past the report's last page is known only once the
// pages exist; the report frame answers that.
//
// A label sheet (`labelsPerSheet` above 0) is also asked for the label of the first sheet to start
// at, so the used labels of a partly used sheet are skipped: 1 (the top left) unless changed, and
// taken only from 1 to `labelsPerSheet`; any other number is refused in the same way. Other
// reports never show that entry and always get 1.
PageChoice printPages(dialogs::DialogService& dialogs, int labelsPerSheet = 0);

}  // namespace quillery::reports
