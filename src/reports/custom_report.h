// CUSTOMREPORT2: the custom report, a block of lines per book for the fields the user ticked in the
// custom report options, optionally the notes, and a separating line, for the books whose sort
// field lies in the chosen range.
#pragma once

#include "platform/dialogs/dialog_service.h"
#include "reports/report_definition.h"
#include "state/program_state.h"

namespace quillery::reports {

// The range bounds put in when the user left them blank.
inline constexpr const char* kDefaultRangeLow = "0";
inline constexpr const char* kDefaultRangeHigh = "zzzzzzzzzzzz";

// The report frame's definition for the choices in `state`. A blank RANGELOW becomes "0" and a blank
// RANGEHIGH twelve "z" (in `state` too, as the options window finds them after a report). The sort
// field is the first field whose caption equals CUSTOMKEY (custom/fields/custom_fields.h): the books are
// read in its key's order and only those whose value, upper-cased, lies between the upper-cased
// bounds are printed (the bounds are bound to the filter as RangeLow and RangeHigh, never pasted
// into it). When CUSTOMKEY names no field, every book is printed in stored order. Deleted books
// and the collection's header record are never printed. Per book: the ticked fields' lines in the
// order title, author, location, edition, category, condition, publisher, rating, review, print
// date, value, length, ISBN, publish date, custom 1, custom 2; the notes when ticked; the line.
ReportDefinition customReportDefinition(state::ProgramState& state);

// CUSTOMREPORT2 as the options window's Print runs it: the report procedure over the collection at
// state.collectionPath with its progress window, page choice, preview and printer, through
// `dialogs`. The collection is released when it returns; the caller opens it again. Sets and
// returns GLOBALRESPONSE (1 completed, 2 otherwise, 0 when the page choice was cancelled).
int customReport2(state::ProgramState& state, dialogs::DialogService& dialogs);

// The captions of `state` as the report frame takes them.
Captions captionsOf(const state::ProgramState& state);

}  // namespace quillery::reports
