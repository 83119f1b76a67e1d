// A report run as the user sees it: progress, page choice, preview, and the ways out of each.
#include "reports/report_procedure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/reporting/pdf_text.h"
#include "platform/ui/script.h"
#include "platform/ui/test_app.h"
#include "reports/book_collection.h"
#include "reports/default_captions.h"
#include "reports/report_definition.h"
#include "reports/report_preview_decl.h"
#include "state/program_state.h"
#include "support/temp_folder.h"

namespace quillery::reports {
namespace {

using ui::Script;
using ui::User;

constexpr int kAllPages = 3, kRange = 4, kFromPage = 5, kToPage = 7, kPrint = 8,
              kCancelChoice = 9;                      // page choice
constexpr int kPercentText = 3, kCancelProgress = 4;  // progress window

class ReportProcedureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("CUPS_SERVER", "/nonexistent/quillery-cups.sock", 1);  // a desktop without a printer
        testApp();
        m_dir = m_folder.path();
        m_books = (m_dir / "books.qly").string();
    }

    int runTitleReport(Script& script, std::chrono::milliseconds slice = kReportSlice) {
        return runReportProcedure(*findReport("title"), m_books, defaultCaptions(), script, slice);
    }

    quillery::testing::TempFolder m_folder{"report"};
    std::filesystem::path m_dir;
    std::string m_books;
};

TEST_F(ReportProcedureTest, AllPagesPreviewedAndPrintedToAPdfWhenThereIsNoPrinter) {
    makeBooks(m_books, 120);
    const std::string pdf = (m_dir / "titles.pdf").string();
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.press(kPrint); });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(1).rfind("Page 1 of ", 0), 0u) << u.window().statusText(1);
        u.choose(kPreviewPrint);
    });
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    EXPECT_EQ(runTitleReport(script), 1);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(collectionUsers(), 0);
    const std::string text = reporting::runCommand("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Book 001"), std::string::npos);
    EXPECT_NE(text.find("Book 120"), std::string::npos);
}

TEST_F(ReportProcedureTest, CancelOrTheCloseBoxOfTheProgressWindowGivesNoPreview) {
    makeBooks(m_books, 400);
    for (bool closeBox : {false, true}) {
        Script script;
        script.on("Choose Pages to Print", [](User& u) { u.press(kPrint); });
        script.on("Generating Report", [closeBox](User& u) {
            EXPECT_EQ(u.text(kPercentText), "  6% Completed");  // the first batch of 25 books of 400
            if (closeBox)
                u.close();
            else
                u.press(kCancelProgress);
        });
        // One batch of books per slice: the Cancel comes long before the last book.
        EXPECT_EQ(runTitleReport(script, std::chrono::milliseconds(0)), 2);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(collectionUsers(), 0);
    }
}

TEST_F(ReportProcedureTest, CancelInThePageChoiceMakesNoPageAndReleasesTheFile) {
    makeBooks(m_books, 10);
    for (int run = 0; run < 2; ++run) {  // twice in a row: the file is counted free each time
        Script script;
        script.on("Choose Pages to Print", [](User& u) { u.press(kCancelChoice); });
        EXPECT_EQ(runTitleReport(script), 0);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(collectionUsers(), 0);
    }
}

TEST_F(ReportProcedureTest, NoBookPassingTheFilterEndsQuietly) {
    makeBooks(m_books, 0);
    Script script;  // no page choice, no preview, no message
    EXPECT_EQ(runTitleReport(script), 2);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(collectionUsers(), 0);
}

TEST_F(ReportProcedureTest, ARangeBeyondTheLastPageIsSaidAndShowsNoPreview) {
    makeBooks(m_books, 10);
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
    script.on("Choose Pages to Print", [](User& u) {
        u.type(kFromPage, "5");
        u.type(kToPage, "9");
        u.press(kPrint);
    });
    script.answerMessage(dialogs::kOk, "Print the Report");
    runTitleReport(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].text.find("there is no page 5 to print"), std::string::npos)
        << script.messages()[0].text;
    EXPECT_EQ(collectionUsers(), 0);
}

}  // namespace
}  // namespace quillery::reports
