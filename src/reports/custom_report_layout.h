// The layout of the custom report: a block of caption-and-value lines per book, the notes, and a
// separating line.
#pragma once

#include "platform/reporting/report_layout.h"

namespace quillery::reports {

extern const reporting::ReportLayout kCustomReportLayout;

// Detail bands of the custom report: -2 .. -17 one field line each, the notes, the separating line.
inline constexpr int kCustomNotesBand = -18;
inline constexpr int kCustomLineBand = -1;

}  // namespace quillery::reports
