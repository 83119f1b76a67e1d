// REPORTPREVIEW: the "Report Preview" window over a finished report's pages.
#pragma once

#include "platform/reporting/page_set.h"

namespace quillery::reports {

// Shows `pages` as a grid of thumbnails or one zoomed page until the user prints (true) or leaves
// without printing (false: Exit, the exit button, the close box). Only the pages on the screen
// are read and drawn, so a report of thousands of pages opens at once. A set without pages shows
// nothing and returns false.
bool reportPreview(const reporting::PageSet& pages);

// The natural size of a page in the preview's layout units: the sheet at the screen's usual 96
// dots per inch, so that 100 Percent is about the paper's own size.
inline constexpr int kPreviewDotsPerInch = 96;

}  // namespace quillery::reports
