// Printing a previewed report: on the desktop's default printer, or, when none takes it, as a PDF
// file the user names.
#pragma once

#include <string>

#include "platform/dialogs/dialog_service.h"
#include "platform/reporting/page_set.h"

namespace quillery::reports {

// Prints pages first..last (1-based; -1, -1 for all) of `pages` as the job `jobName`. When the
// desktop has no printer, or the printer does not take the job, says so and offers to save the
// pages as a PDF file instead (a save dialog through `dialogs`). True only when the pages went
// to the printer or into the PDF file; a print that went nowhere is never taken for one.
bool printReport(const reporting::PageSet& pages, int first, int last, const std::string& jobName,
                 dialogs::DialogService& dialogs);

}  // namespace quillery::reports
