// Printing on a desktop without a printer: it says so, prints nothing, and offers the PDF file.
#include "reports/print_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/reporting/printer_output.h"
#include "platform/ui/script.h"
#include "platform/ui/test_app.h"
#include "reports/report_pages.h"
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
    EXPECT_EQ(reporting::defaultPaper(), reporting::kLetter);
    auto pages = numberedPages(3);
    ASSERT_TRUE(pages);
    const std::string pdf = (m_dir / "books.pdf").string();
    Script script;
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    EXPECT_TRUE(printReport(*pages, 2, 3, "Books", script));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].text.find("There is no printer on this desktop, so nothing was printed."),
              std::string::npos);
    const std::string text = pdfText(pdf);
    EXPECT_EQ(text.find("Page 1"), std::string::npos);
    EXPECT_NE(text.find("Page 2"), std::string::npos);
    EXPECT_NE(text.find("Page 3"), std::string::npos);
    EXPECT_TRUE(script.done());
}

TEST_F(PrintReportTest, DecliningThePdfOrItsDialogIsNoSuccess) {
    auto pages = numberedPages(1);
    ASSERT_TRUE(pages);
    Script script;
    script.answerMessage(dialogs::kNo, "Print the Report");
    EXPECT_FALSE(printReport(*pages, -1, -1, "Books", script));
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(std::nullopt, "Save the Report as a PDF File");
    EXPECT_FALSE(printReport(*pages, -1, -1, "Books", script));
    // A PDF that cannot be written is said, with its reason.
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile((m_dir / "no-such-folder" / "books.pdf").string(), "Save the Report as a PDF File");
    script.answerMessage(dialogs::kOk, "Print the Report");
    EXPECT_FALSE(printReport(*pages, -1, -1, "Books", script));
    EXPECT_NE(script.messages().back().text.find("Can't write"), std::string::npos);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

}  // namespace
}  // namespace quillery::reports
