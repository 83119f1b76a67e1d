// Printing on a desktop without a printer: it says so, prints nothing, and offers the PDF file.
#include "reports/print_report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/reporting/page_set.h"
#include "platform/reporting/pdf_text.h"
#include "platform/reporting/printer_output.h"
#include "platform/ui/script.h"
#include "platform/ui/test_app.h"
#include "reports/report_pages.h"
#include "support/file_fault.h"
#include "support/temp_folder.h"

namespace quillery::reports {
namespace {

using ui::Script;

std::string pdfText(const std::string& pdf) {
    std::string out;
    if (FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

class PrintReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A print server nobody runs: this desktop has no printer, whatever the machine has.
        ::setenv("CUPS_SERVER", "/nonexistent/quillery-cups.sock", 1);
        ::unsetenv("PRINTER");
        ::unsetenv("LPDEST");
        testApp();
        m_dir = m_folder.path();
    }
    quillery::testing::TempFolder m_folder{"print"};
    std::filesystem::path m_dir;
};

TEST_F(PrintReportTest, WithoutAPrinterThePagesCanGoToAPdfFileInstead) {
    ASSERT_EQ(reporting::defaultPrinterName(), "");
    // without a printer the system's paper is the reports' paper
    EXPECT_EQ(reporting::defaultPaper(), reporting::systemPaper());
    auto pages = numberedPages(3);
    ASSERT_TRUE(pages);
    const PreviewedReport report{.pages = *pages,
                                 .firstPage = 2,
                                 .jobName = "Books",
                                 .pdf = {"Quillery sorted by - Title", "Quillery"}};
    Script script;
    script.answerMessage(dialogs::kYes, "Print the Report");
    // a name typed without its extension gets it
    script.answerFile((m_dir / "books").string(), "Save the Report as a PDF File");
    EXPECT_TRUE(printReport(report, script));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].text.find("There is no printer on this desktop, so nothing was printed."),
              std::string::npos);
    const std::string pdf = (m_dir / "books.pdf").string();
    const std::string text = pdfText(pdf);
    for (const char* page : {"Page 1", "Page 2", "Page 3"})
        EXPECT_NE(text.find(page), std::string::npos) << page;
    const std::string info = reporting::runCommand("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Title:           Quillery sorted by - Title\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Quillery\n"), std::string::npos) << info;
    EXPECT_TRUE(script.done());
}

TEST_F(PrintReportTest, DecliningThePdfOrItsDialogIsNoSuccess) {
    auto pages = numberedPages(1);
    ASSERT_TRUE(pages);
    const PreviewedReport report{.pages = *pages};
    Script script;
    script.answerMessage(dialogs::kNo, "Print the Report");
    EXPECT_FALSE(printReport(report, script));
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(std::nullopt, "Save the Report as a PDF File");
    EXPECT_FALSE(printReport(report, script));
    // A PDF that cannot be written is said, with its reason, and no folder is made for it.
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile((m_dir / "no-such-folder" / "books.pdf").string(), "Save the Report as a PDF File");
    script.answerMessage(dialogs::kOk, "Print the Report");
    EXPECT_FALSE(printReport(report, script));
    EXPECT_NE(script.messages().back().text.find("Can't write"), std::string::npos);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

TEST(PrintReportNames, PdfIsAddedToANameThatLacksIt) {
    EXPECT_EQ(withPdfExtension("/tmp/books"), "/tmp/books.pdf");
    EXPECT_EQ(withPdfExtension("/tmp/books.PDF"), "/tmp/books.PDF");
    EXPECT_EQ(withPdfExtension("/tmp/books.v2"), "/tmp/books.v2.pdf");
}

// The system's paper, as /etc/papersize names it; a file that names none leaves it to the locale.
TEST(SystemPaper, TheFirstWordOfThePaperFileNamesIt) {
    quillery::testing::TempFolder folder{"paper"};
    const std::string file = folder.file("papersize");
    const reporting::PaperSize fromLocale = reporting::systemPaper(folder.file("none"));
    struct Case {
        const char* text;
        reporting::PaperSize paper;
    };
    for (const Case& c :
         {Case{"a4\n", {8270, 11690}}, Case{"# the paper\n\n  Letter  \n", reporting::kLetter},
          Case{"legal", {8500, 14000}}, Case{"quarto\n", fromLocale}, Case{"", fromLocale}}) {
        SCOPED_TRACE(c.text);
        std::ofstream(file) << c.text;
        EXPECT_EQ(reporting::systemPaper(file), c.paper);
    }
}

// A PDF whose write or sync fails, as on a full disk or a failing device, is said with its reason,
// and the PDF of an earlier run stays whole beside nothing else.
TEST_F(PrintReportTest, APdfThatCannotBeWrittenLeavesTheOldOneWhole) {
    auto old = numberedPages(1);
    auto pages = numberedPages(3);
    ASSERT_TRUE(old && pages);
    const std::string pdf = (m_dir / "books.pdf").string();
    ASSERT_TRUE(reporting::writePdf(*old, 1, 1, pdf).ok);
    const std::string before = quillery::testing::readFile(pdf);
    using files::Fault;
    const quillery::testing::FileFaultCase faults[] = {{Fault::Write, 1, ENOSPC}, {Fault::Sync, 1, EIO}};
    for (const auto& c : faults) {
        SCOPED_TRACE(describe(c));
        Script script;
        script.answerMessage(dialogs::kYes, "Print the Report");
        script.answerFile(pdf, "Save the Report as a PDF File");
        script.answerMessage(dialogs::kOk, "Print the Report");
        quillery::testing::FileFault failing(c);
        EXPECT_FALSE(printReport({.pages = *pages}, script));
        EXPECT_TRUE(failing.happened());
        EXPECT_TRUE(script.done());
        EXPECT_NE(script.messages().back().text.find("Can't write " + pdf + ": " + std::strerror(c.err)),
                  std::string::npos)
            << script.messages().back().text;
        EXPECT_EQ(quillery::testing::readFile(pdf), before);
        EXPECT_EQ(quillery::testing::namesIn(m_dir), std::vector<std::string>{"books.pdf"});
    }
}

}  // namespace
}  // namespace quillery::reports
