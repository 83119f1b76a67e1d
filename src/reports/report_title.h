// The title of a report as its first page shows it, for what is said about the report outside its
// pages: the PDF's title, the name of a print job.
#pragma once

#include <string>

#include "platform/reporting/page_set.h"
#include "reports/report_run.h"

namespace quillery::reports {

struct ReportDefinition;

// The report's title line under `captions`: the fixed texts and captions on the row of the first
// fixed text of its page header, in order across ("Quillery sorted by - Title"). A report without
// a page header (the label sheets) is named by its menu item without "Print " ("Address Labels
// (1" x 2.63")").
std::string reportTitle(const ReportDefinition& definition, const Captions& captions);

// What a PDF of the report says of itself: its title line, and this program as its creator.
reporting::PdfInfo reportPdfInfo(const ReportDefinition& definition, const Captions& captions);

}  // namespace quillery::reports
