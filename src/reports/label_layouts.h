// The layouts of the six label sheets: one label band per book, no page header or footer. Each
// layout but the note cards' names its stock (ReportLayout::labels): where the sheet's labels lie,
// which is what anything drawn on a label must keep inside.
#pragma once

#include "platform/reporting/report_layout.h"

namespace quillery::reports {

extern const reporting::ReportLayout kAddressLabels5160;
extern const reporting::ReportLayout kBusinessCards5371;
extern const reporting::ReportLayout kDisketteLabels5196;
extern const reporting::ReportLayout kNoteCards5315;
extern const reporting::ReportLayout kReturnAddressLabels5167;
extern const reporting::ReportLayout kFileFolderLabels5066;

}  // namespace quillery::reports
