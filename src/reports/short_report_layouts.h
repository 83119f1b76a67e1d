// The layouts of the fourteen sorted short reports.
#pragma once

#include "platform/reporting/report_layout.h"

namespace quillery::reports {

// Declares the layouts that shortReports() joins to a sort key, a menu text and a filter. A report
// definition keeps the address of its layout, not a copy, so these objects must live as long as
// that static list. The value layout is the one paired with a closing band, kValueTotalsBand.
extern const reporting::ReportLayout kTitleShortLayout;
extern const reporting::ReportLayout kAuthorShortLayout;
extern const reporting::ReportLayout kCategoryShortLayout;
extern const reporting::ReportLayout kLocationShortLayout;
extern const reporting::ReportLayout kPrintDateShortLayout;
extern const reporting::ReportLayout kEditionShortLayout;
extern const reporting::ReportLayout kIsbnShortLayout;
extern const reporting::ReportLayout kCustom1ShortLayout;
extern const reporting::ReportLayout kCustom2ShortLayout;
extern const reporting::ReportLayout kValueShortLayout;
extern const reporting::ReportLayout kGivenToShortLayout;
extern const reporting::ReportLayout kDateGivenShortLayout;
extern const reporting::ReportLayout kLentToShortLayout;
extern const reporting::ReportLayout kLentDateShortLayout;

// The band number of the value report's totals.
inline constexpr int kValueTotalsBand = 14;

}  // namespace quillery::reports
