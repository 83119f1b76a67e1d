// REPORTPREVIEW: the "Report Preview" window over a finished report's pages.
#pragma once

#include <functional>

#include "platform/reporting/page_set.h"
#include "reports/preview_layout.h"

namespace quillery::reports {

// What the preview shows besides the pages, and what its Print and "Save as PDF..." do.
struct PreviewOptions {
    int firstPage = 1;  // the report's number of the first page of the set (a chosen range)
    // The pages of the whole report; PreviewPaging::kWholeReport when the set holds all of them, 0
    // when the report's end is not known.
    int reportPages = PreviewPaging::kWholeReport;
    // Print: true when the pages went out (the preview then ends with true); false keeps the
    // preview open (a print dialog cancelled, a PDF declined). Null: Print ends the preview at once.
    std::function<bool()> print;
    // "Save as PDF...": the preview stays open after it. Null: the item is disabled.
    std::function<void()> savePdf;
};

// Shows `pages` as a grid of thumbnails or one zoomed page until the user prints (true) or leaves
// without printing (false: Exit, the exit button, the close box). Only the pages on the screen
// are read and drawn, so a report of thousands of pages opens at once. A set without pages shows
// nothing and returns false.
bool reportPreview(const reporting::PageSet& pages, const PreviewOptions& options = {});

// The natural size of a page in the preview's layout units: the sheet at the screen's usual 96
// dots per inch, so that 100 Percent is about the paper's own size.
inline constexpr int kPreviewDotsPerInch = 96;

}  // namespace quillery::reports
