// A report printed from the preview on a real print server: the queue's PDF holds its pages.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/reporting/printer_output.h"
#include "platform/ui/script.h"
#include "platform/ui/test_app.h"
#include "reports/print_report.h"
#include "reports/printing/cups_server.h"
#include "reports/report_pages.h"
#include "reports/report_preview.h"
#include "reports/report_preview_decl.h"

namespace quillery::reports {
namespace {

using ui::Script;
using ui::User;

std::string run(const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

TEST(CupsPrinting, APreviewedReportLandsOnTheDefaultPrinter) {
    CupsServer server;
    const std::string problem = server.start("QuilleryTest");
    if (!problem.empty()) GTEST_SKIP() << "no print server for this test: " << problem;
    testApp();
    ASSERT_EQ(reporting::defaultPrinterName(), "QuilleryTest");

    auto pages = numberedPages(3);
    ASSERT_TRUE(pages);
    Script script;
    script.on("Report Preview", [](User& u) { u.choose(kPreviewPrint); });
    ASSERT_TRUE(reportPreview(*pages));
    EXPECT_TRUE(printReport(*pages, -1, -1, "Quillery books", script));
    EXPECT_TRUE(script.messages().empty()) << script.messages().front().text;

    const auto pdf = server.waitForPdf(60);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF into " << server.outFolder();
    const std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* page : {"Page 1", "Page 2", "Page 3"})
        EXPECT_NE(text.find(page), std::string::npos) << page;
    EXPECT_NE(run("pdfinfo '" + pdf.string() + "'").find("Pages:           3"), std::string::npos);

    // A queue that takes no jobs: the print went nowhere, and that is said, with the PDF offered.
    ASSERT_EQ(std::system("timeout 30 cupsreject QuilleryTest >/dev/null 2>&1"), 0);
    script.answerMessage(dialogs::kNo, "Print the Report");
    EXPECT_FALSE(printReport(*pages, -1, -1, "Quillery books", script));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].text.find("so nothing was printed"), std::string::npos)
        << script.messages()[0].text;
}

}  // namespace
}  // namespace quillery::reports
