// The layouts of the three full listings.
#pragma once

#include "platform/reporting/report_layout.h"

namespace quillery::reports {

extern const reporting::ReportLayout kTitleListLayout;     // PRINTTITLELIST
extern const reporting::ReportLayout kAllFieldsLayout;     // TITLEREPORT
extern const reporting::ReportLayout kNotesListingLayout;  // TITLEREVIEWREPORT

}  // namespace quillery::reports
