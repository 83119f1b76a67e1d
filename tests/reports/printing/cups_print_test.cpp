// A report printed from the preview through the print dialog on a real print server: the queue's
// PDF holds the pages the dialog chose, as many times as the copies it asked for, on the queue's
// paper.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QTest>
#include <cstdlib>

#include "platform/reporting/pdf_text.h"
#include "platform/reporting/printer_output.h"
#include "platform/ui/script.h"
#include "platform/ui/test_app.h"
#include "reports/book_collection.h"
#include "reports/default_captions.h"
#include "reports/print_report.h"
#include "reports/printing/cups_server.h"
#include "reports/report_pages.h"
#include "reports/report_preview_decl.h"
#include "reports/report_procedure.h"
#include "support/temp_folder.h"

namespace quillery::reports {
namespace {

using reporting::runCommand;
using ui::PrintDialogUser;
using ui::Script;
using ui::User;

constexpr int kRange = 4, kFromPage = 5, kToPage = 7, kPreview = 8;  // the page choice
constexpr reporting::PaperSize kA4{8270, 11690};                     // A4 as the toolkit gives it in inches

TEST(CupsPrinting, ThePrintDialogSendsTheChosenPagesAndCopiesToThePrinterOnItsPaper) {
    CupsServer server;
    const std::string problem = server.start("QuilleryTest");
    if (!problem.empty()) GTEST_SKIP() << "no print server for this test: " << problem;
    ASSERT_EQ(std::system("timeout 30 lpadmin -p QuilleryTest -o PageSize=A4 >/dev/null 2>&1"), 0);
    testApp();
    ASSERT_EQ(reporting::defaultPrinterName(), "QuilleryTest");
    // the reports are laid out on the printer's paper
    ASSERT_EQ(reporting::defaultPaper(), kA4);

    quillery::testing::TempFolder folder{"cups"};
    const std::string books = folder.file("books.qly");
    makeBooks(books, 400);
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
    script.on("Choose Pages to Print", [](User& u) {
        u.type(kFromPage, "2");
        u.type(kToPage, "5");
        u.press(kPreview);
    });
    script.on("Report Preview", [](User& u) {
        // the report's own page numbers; its end is not known, since its pages stop at page 5
        EXPECT_EQ(u.window().statusText(1), "Page 2 (pages 2-5)");
        u.choose(kPreviewPrint);
    });
    script.onPrintDialog([](PrintDialogUser& d) {
        // preset: the default printer, one copy, the chosen pages, the pages' paper
        EXPECT_EQ(d.printerName(), "QuilleryTest");
        EXPECT_EQ(d.copies(), 1);
        EXPECT_FALSE(d.allPages());
        EXPECT_EQ(d.fromPage(), 2);
        EXPECT_EQ(d.toPage(), 5);
        EXPECT_EQ(d.paper(), "A4");
        d.setCopies(2);
        d.setPageRange(3, 4);
        d.print();
    });
    EXPECT_EQ(runReportProcedure(*findReport("title"), books, defaultCaptions(), script), 1);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty()) << script.messages().front().text;

    const auto pdf = server.waitForPdf(60);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF into " << server.outFolder();
    const std::string info = runCommand("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("595 x 842"), std::string::npos) << info;
    // two copies of pages 3 and 4, and nothing else
    std::vector<std::string> footers;
    const std::vector<reporting::PdfWord> words = reporting::pdfWords(pdf.string());
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == "#") footers.push_back(std::to_string(words[i].page) + ":" + words[i + 1].text);
    EXPECT_EQ(footers, (std::vector<std::string>{"1:3", "2:4", "3:3", "4:4"}));
    // A4 comes out whole: every word lies on the sheet
    for (const reporting::PdfWord& w : words) {
        EXPECT_GT(w.xMin, 0) << w.text;
        EXPECT_LT(w.xMax, 595.3) << w.text;
        EXPECT_LT(w.yMax, 841.9) << w.text;
    }
    EXPECT_NE(runCommand("pdftotext -layout '" + pdf.string() + "' -").find("Book 1"), std::string::npos);
}

// Cancel in the print dialog returns to the preview; a queue that takes no jobs is said, with the
// PDF offered, and No leaves the preview open too; printing into a file needs no queue.
TEST(CupsPrinting, ACancelledDialogOrARefusingQueueLeavesThePreviewOpen) {
    CupsServer server;
    // a queue of its own: each queue's settings file is the system's, and the tests run side by side
    const std::string problem = server.start("QuilleryRefusing");
    if (!problem.empty()) GTEST_SKIP() << "no print server for this test: " << problem;
    testApp();
    ASSERT_EQ(std::system("timeout 30 cupsreject QuilleryRefusing >/dev/null 2>&1"), 0);
    auto pages = numberedPages(3);
    ASSERT_TRUE(pages);
    const PreviewedReport report{.pages = *pages, .jobName = "Quillery books"};
    Script script;
    script.onPrintDialog([](PrintDialogUser& d) { d.cancel(); });
    EXPECT_FALSE(printReport(report, script));
    EXPECT_TRUE(script.messages().empty());
    script.onPrintDialog([](PrintDialogUser& d) { d.print(); });
    script.answerMessage(dialogs::kNo, "Print the Report");
    EXPECT_FALSE(printReport(report, script));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].text.find(
                  "The printer QuilleryRefusing is not taking jobs, so nothing was printed"),
              std::string::npos)
        << script.messages()[0].text;
    // the dialog's own "print to file" writes the chosen pages as the program's PDF
    quillery::testing::TempFolder folder{"cups-file"};
    const std::string file = folder.file("printed.pdf");
    const PreviewedReport titled{.pages = *pages, .jobName = "Quillery books", .pdf = {"Books", "Quillery"}};
    script.onPrintDialog([&file](PrintDialogUser& d) {
        d.choosePrinter("Print to File (PDF)");
        d.setOutputFile(file);
        d.setPageRange(2, 3);
        d.print();
    });
    EXPECT_TRUE(printReport(titled, script));
    const std::string text = runCommand("pdftotext -layout '" + file + "' -");
    EXPECT_EQ(text.find("Page 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 3"), std::string::npos) << text;
    EXPECT_NE(runCommand("pdfinfo '" + file + "'").find("Title:           Books\n"), std::string::npos);
    EXPECT_TRUE(script.done());
}

// The print dialog's picture in docs/, as the preview's Print opens it for pages 2 to 5 with its
// options shown. Not part of the suite; scripts/screenshots.sh runs it on a virtual display.
TEST(CupsPrinting, DISABLED_PrintDialogScreenshot) {
    const char* shots = std::getenv("QUILLERY_SHOTS");
    ASSERT_TRUE(shots) << "QUILLERY_SHOTS must name a folder";
    CupsServer server;
    const std::string problem = server.start("Office");
    ASSERT_TRUE(problem.empty()) << problem;
    testApp();
    auto set = numberedPages(4);
    ASSERT_TRUE(set);
    const PreviewedReport report{.pages = *set, .firstPage = 2, .rangeChosen = true, .jobName = "Quillery"};
    Script script;
    script.onPrintDialog([shots](PrintDialogUser& d) {
        for (QAbstractButton* b : d.dialog().findChildren<QAbstractButton*>())
            if (b->text() == "&Options >>") b->click();
        QApplication::processEvents();
        QTest::qWait(300);
        const std::string file = std::string(shots) + "/print-dialog.png";
        EXPECT_TRUE(d.dialog().grab().save(QString::fromStdString(file))) << file;
        d.cancel();
    });
    EXPECT_FALSE(printReport(report, script));
}

}  // namespace
}  // namespace quillery::reports
