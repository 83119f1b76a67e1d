// Printing a previewed report through the print dialog, or saving it as a PDF file: the preview's
// Print and "Save as PDF...".
#pragma once

#include <string>

#include "platform/dialogs/dialog_service.h"
#include "platform/reporting/page_set.h"

namespace quillery::reports {

// A finished report as the preview holds it.
struct PreviewedReport {
    const reporting::PageSet& pages;
    int firstPage = 1;         // the report's number of the set's first page
    bool rangeChosen = false;  // the pages are a range chosen before they were made
    std::string jobName{};     // the print job's name
    reporting::PdfInfo pdf{};  // what a PDF of it says of itself (reportPdfInfo)
};

// Print: the print dialog, preset to the default printer, one copy, the pages of the set as the
// range (a chosen range as "Pages from"), and the pages' paper; then the pages the dialog names go
// to the printer it names. Without a printer, or when the printer does not take the job, says so
// and offers to save the pages as a PDF file instead. True only when the pages went to a printer
// or into a file; false when the dialog was cancelled or the PDF declined, so the preview stays.
bool printReport(const PreviewedReport& report, dialogs::DialogService& dialogs);

// "Save as PDF...": a save dialog; ".pdf" is added to a name that does not end in it; all the
// pages of the set are written as one PDF file, whole or not at all (an older file of that name
// stays as it was). True when the file was written; a failure is said with its reason.
bool saveReportAsPdf(const PreviewedReport& report, dialogs::DialogService& dialogs);

// `name` with ".pdf" added unless it ends in ".pdf" in any letter case.
std::string withPdfExtension(std::string name);

}  // namespace quillery::reports
