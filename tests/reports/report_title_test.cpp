// A report's title line, as its PDF names it: the header's row of texts and captions, or the menu
// item of a sheet without a header.
#include "reports/report_title.h"

#include <gtest/gtest.h>

#include "reports/default_captions.h"
#include "reports/report_definition.h"

namespace quillery::reports {
namespace {

TEST(ReportTitle, TheHeadersTitleRowUnderTheCaptionsInForce) {
    Captions captions = defaultCaptions();
    captions[1] = "Genre";  // caption 2, the category
    struct Case {
        const char* report;
        const char* title;
    };
    for (const Case& c :
         {Case{"title", "Quillery sorted by Title"}, Case{"category", "Quillery sorted by - Genre"},
          Case{"notes", "Quillery sorted by - Title"},
          Case{"labels-5160", "Address Labels (1\" x 2.63\")"}}) {
        SCOPED_TRACE(c.report);
        const ReportDefinition* d = findReport(c.report);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(reportTitle(*d, captions), c.title);
        EXPECT_EQ(reportPdfInfo(*d, captions).creator, "Quillery");
    }
}

}  // namespace
}  // namespace quillery::reports
