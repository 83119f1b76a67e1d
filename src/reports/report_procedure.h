// A report procedure as the catalogue window runs it: the progress window, the page choice, the
// pages generated slice by slice, the preview and the printer.
#pragma once

#include <chrono>
#include <string>

#include "platform/dialogs/dialog_service.h"
#include "reports/report_run.h"

namespace quillery::reports {

struct ReportDefinition;

// Books are printed in slices of this much time back to back; between two slices the progress
// window repaints and takes a click on Cancel.
inline constexpr std::chrono::milliseconds kReportSlice{30};

// Runs `definition` over the collection at `collectionPath`. No book passing the filter ends it
// quietly; Cancel in the page choice ends it before a page is made; Cancel in the progress window
// (or its close box) ends it without a preview; a range beyond the report's last page, or pages
// that can't be recorded, are said with a message. The preview's Print sends the pages to the
// default printer, or, without one, offers a PDF file (printReport). The collection is released
// whichever way it ends; the caller reopens it. Returns GLOBALRESPONSE: 1 when the pages were
// generated to the end, 2 otherwise, 0 when the page choice was cancelled.
int runReportProcedure(const ReportDefinition& definition, const std::string& collectionPath,
                       const Captions& captions, dialogs::DialogService& dialogs,
                       std::chrono::milliseconds slice = kReportSlice);

}  // namespace quillery::reports
