// The layout of the custom report: a block of caption-and-value lines per book, the notes, and a
// separating line.
#pragma once

#include "platform/reporting/report_layout.h"

namespace quillery::reports {

extern const reporting::ReportLayout kCustomReportLayout;

// Detail bands of the custom report: the notes and the separating line; -2 .. -17 are the field
// lines (custom/fields/custom_fields.h).
inline constexpr int kCustomNotesBand = -18;
inline constexpr int kCustomLineBand = -1;

}  // namespace quillery::reports
