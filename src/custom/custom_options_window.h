// CUSTOMOPTIONS: the "Set Custom Report Options" window, where the user ticks the fields the custom
// report prints, picks its sort field and the range of that field's values to print.
#pragma once

#include <functional>

#include "platform/dialogs/dialog_service.h"
#include "state/program_state.h"

namespace quillery::custom {

// The window's controls by number.
enum CustomOptionsControl : int {
    kOptionsHeading = 1,   // "Select Options for Printing"
    kFieldsHeading,        // "Select Fields to print:"
    kPrintBigReview,       // ?PRINTBIGREVIEW, "Notes Text"
    kSortByLabel,          // "Sort By:"
    kCustomKey,            // ?CUSTOMKEY: the sort field
    kRangeHeading,         // "Select printing Range"
    kFromLabel,            // "Print from:"
    kRangeLow,             // ?RANGELOW
    kToLabel,              // "To:"
    kRangeHigh,            // ?RANGEHIGH
    kPrint2,               // ?PRINT2
    kOptionsCancel,        // ?CANCEL
    kFirstPrintFlag = 20,  // ?PRINTTITLE .. ?PRINTCUSTOM2 are 20 .. 35, in the order of kCustomFields
    kFirstFieldName = 40,  // ?FIELD1 .. ?FIELD18 beside them, 40 .. 55 in the same order
};

// Runs the window until the user leaves it. It edits the custom report's choices in `state`
// directly: the print flags, the notes flag and the sort field stay as the user leaves them for
// the next opening; the range is blank at every opening. The sort field is picked from
// state.fieldQueue; every event of that control fills state.customQueue with the distinct values of
// the field it names over the collection at state.collectionPath, which both range drop-downs show
// (in place: the list is never copied into the window). Print runs `print` (the custom report) and
// closes the window; Print is disabled while `print` is empty. Cancel sets state.cancelPrint to 1,
// so that the caller does not reload the collection; any other way out leaves it 0. When the
// collection cannot be read whole, `dialogs` says so and both range drop-downs stay empty.
void customOptions(state::ProgramState& state, const std::function<void()>& print,
                   dialogs::DialogService& dialogs);

}  // namespace quillery::custom
