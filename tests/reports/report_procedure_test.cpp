// A report run as the user sees it: progress, page choice, preview, and the ways out of each.
#include "reports/report_procedure.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/reporting/pdf_text.h"
#include "platform/reporting/printer_output.h"
#include "platform/ui/script.h"
#include "platform/ui/test_app.h"
#include "reports/book_collection.h"
#include "reports/book_shelf.h"
#include "reports/default_captions.h"
#include "reports/report_definition.h"
#include "reports/report_preview_decl.h"
#include "state/program_state.h"
#include "support/file_fault.h"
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
    // The variable points the CUPS library at a socket that is not there, so no printer is found
    // and Print turns to the PDF offer. It is set before the application starts and stays set for
    // the rest of the process.
    void SetUp() override {
        ::setenv("CUPS_SERVER", "/nonexistent/quillery-cups.sock", 1);  // a desktop without a printer
        testApp();
        m_dir = m_folder.path();
        m_books = (m_dir / "books.qly").string();
    }

    // Runs the report with the script standing in for the user. The tests expect 1 when the report
    // was printed, 0 when the page choice was cancelled and 2 when the run ended without pages to
    // show: cancelled, no book listed or no room. A slice of 0 gives the progress window its turn
    // after each batch of books.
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
        // rfind with position 0 is a starts-with test. The page total depends on the paper size,
        // so it is not compared.
        EXPECT_EQ(u.window().statusText(1).rfind("Page 1 of ", 0), 0u) << u.window().statusText(1);
        u.choose(kPreviewPrint);
    });
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    EXPECT_EQ(runTitleReport(script), 1);
    EXPECT_TRUE(script.done());
    // collectionUsers must be back at 0 after each way out tested here, or the file would count as
    // still in use.
    EXPECT_EQ(collectionUsers(), 0);
    // The PDF is read back through pdftotext, where the last - sends the text to standard output.
    // Finding the first and the last title shows that the report was not cut short.
    const std::string text = reporting::runCommand("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Book 001"), std::string::npos);
    EXPECT_NE(text.find("Book 120"), std::string::npos);
}

// Ctrl+P in the preview prints as its Print item does.
TEST_F(ReportProcedureTest, CtrlPInThePreviewPrints) {
    makeBooks(m_books, 3);
    const std::string pdf = (m_dir / "titles.pdf").string();
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.press(kPrint); });
    script.on("Report Preview", [](User& u) {
        QWidget* top = u.window().widget();
        top->activateWindow();
        QApplication::processEvents();
        // The key goes to the widget with focus, as it would from a keyboard, and to the window
        // itself where none has focus. Events are processed first so that the activation can take
        // effect.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, Qt::Key_P,
                        Qt::ControlModifier);
    });
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    EXPECT_EQ(runTitleReport(script), 1);
    EXPECT_TRUE(script.done());
    EXPECT_NE(reporting::runCommand("pdftotext -layout '" + pdf + "' -").find("Book 003"), std::string::npos);
}

TEST_F(ReportProcedureTest, CancelOrTheCloseBoxOfTheProgressWindowGivesNoPreview) {
    makeBooks(m_books, 400);
    for (bool closeBox : {false, true}) {
        Script script;
        script.on("Choose Pages to Print", [](User& u) { u.press(kPrint); });
        script.on("Generating Report", [closeBox](User& u) {
            // 25 * 100 / 400 is 6.25, shown as a whole number padded to three places.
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
    // With no book to list, the run ends before the page choice is shown, which is why the script
    // is empty.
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
    // Ten books fill fewer than five pages, so the range starts past the end. The message names
    // the first page asked for, 5, and not the 9.
    EXPECT_NE(script.messages()[0].text.find("there is no page 5 to print"), std::string::npos)
        << script.messages()[0].text;
    EXPECT_EQ(collectionUsers(), 0);
}

// A page folder out of room ends the report in the window with the room it needs; no preview opens.
TEST_F(ReportProcedureTest, APageFolderOutOfRoomIsSaidAndShowsNoPreview) {
    makeBooks(m_books, 400);
    // The folder has to exist before TMPDIR names it, and it is the test's own, so that whatever
    // the run leaves behind can be listed at the end.
    const std::string temp = (m_dir / "temp").string();
    std::filesystem::create_directory(temp);
    ::setenv("TMPDIR", temp.c_str(), 1);
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.press(kPrint); });
    script.answerMessage(dialogs::kOk, "Print the Report");
    {
        const quillery::testing::FileFault full(files::Fault::Write, 2, ENOSPC);
        EXPECT_EQ(runTitleReport(script), 2);
    }
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    // Only the start of the message is compared. The path is made canonical because the message
    // shows it with symbolic links resolved, which matters where the temporary folder is reached
    // through one.
    EXPECT_EQ(
        script.messages()[0].text.rfind(
            "The report needs about 1 MB in " + std::filesystem::canonical(temp).string() + " for its pages;",
            0),
        0u)
        << script.messages()[0].text;
    // A failed run must take its page files away.
    EXPECT_TRUE(quillery::testing::namesIn(temp).empty());
    EXPECT_EQ(collectionUsers(), 0);
}

// A chosen range is numbered as the report numbers it. Print without a printer offers the PDF;
// No returns to the preview, whose "Save as PDF..." then writes the range with the report's title.
TEST_F(ReportProcedureTest, ARangeKeepsItsPageNumbersAndNoPrinterLeavesThePreviewOpen) {
    makeBooks(m_books, 400);
    const std::string pdf = (m_dir / "range.pdf").string();
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
    script.on("Choose Pages to Print", [](User& u) {
        u.type(kFromPage, "2");
        u.type(kToPage, "3");
        u.press(kPrint);
    });
    script.on("Report Preview", [](User& u) {
        // Pages keep the numbers they have in the whole report: the first page of the range is 2,
        // not 1, in the status text and in the page box alike.
        EXPECT_EQ(u.window().statusText(1), "Page 2 (pages 2-3)");
        EXPECT_EQ(u.window().value(kCurrentPageBox), 2);
        u.choose(kPreviewPrint);
    });
    script.answerMessage(dialogs::kNo, "Print the Report");
    script.on("Report Preview", [](User& u) { u.choose(kPreviewNext); });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(1), "Page 3 (pages 2-3)");
        // Page 3 is on show, yet the whole range is saved, as the footers 2 and 3 confirm below.
        u.choose(kPreviewSavePdf);
    });
    script.answerFile(pdf, "Save the Report as a PDF File");
    script.on("Report Preview", [](User& u) { u.choose(kPreviewExit); });
    runTitleReport(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    std::vector<std::string> footers;
    const auto words = reporting::pdfWords(pdf);
    // The footer's # comes back as a word of its own, so the word after it is the page number.
    // Writing i + 1 < size() keeps the loop out of an empty list, where size() - 1 would wrap
    // round to a huge number.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == "#") footers.push_back(words[i + 1].text);
    EXPECT_EQ(footers, (std::vector<std::string>{"2", "3"}));
    const std::string info = reporting::runCommand("pdfinfo '" + pdf + "'");
    // The line break in the pattern makes the title match to its end.
    EXPECT_NE(info.find("Title:           Quillery sorted by Title\n"), std::string::npos) << info;
}

// The window's report of a collection holding a record without a title (which its opening would
// purge) and the command line's report of it are the same pages, word for word and place for place.
TEST_F(ReportProcedureTest, SaveAsPdfWritesTheSamePagesAsTheCommandLine) {
    writeShelf(m_books,
               {{.title = "Middlemarch", .author = "Eliot, George", .category = "Novel", .notes = "Long."},
                {.title = "", .author = "Stray, Author", .category = "Novel", .notes = "Stray notes"},
                {.title = "Aurora Leigh", .author = "Browning", .category = "Poetry", .notes = "Verse."}});
    const std::string windowPdf = (m_dir / "window.pdf").string(), cliPdf = (m_dir / "cli.pdf").string();
    // Word positions agree only on equal paper. The window takes the default paper, so the command
    // line is told the same one; a default other than A4 is passed as Letter.
    const std::string paper = reporting::defaultPaper() == reporting::paperByName("a4") ? "a4" : "letter";
    for (const char* report : {"category", "notes"}) {
        SCOPED_TRACE(report);
        Script script;
        script.on("Choose Pages to Print", [](User& u) { u.press(kPrint); });
        script.on("Report Preview", [](User& u) { u.choose(kPreviewSavePdf); });
        script.answerFile(windowPdf, "Save the Report as a PDF File");
        script.on("Report Preview", [](User& u) { u.choose(kPreviewExit); });
        runReportProcedure(*findReport(report), m_books, defaultCaptions(), script);
        // Both rounds write to the same file names, so a script that stopped short must end the
        // test here, or the second round could compare the PDF left by the first.
        ASSERT_TRUE(script.done());
        const std::string cli =
            reporting::runCommand("'" QUILLERY_CLI "' report " + std::string(report) + " '" + m_books +
                                  "' --pdf '" + cliPdf + "' --paper " + paper);
        ASSERT_NE(cli.find("(2 books)"), std::string::npos) << cli;
        const auto fromWindow = reporting::pdfWords(windowPdf), fromCli = reporting::pdfWords(cliPdf);
        // The loop below indexes both lists by the length of the first, so unequal lengths have to
        // stop the test.
        ASSERT_EQ(fromWindow.size(), fromCli.size());
        for (size_t i = 0; i < fromWindow.size(); ++i) {
            const auto &w = fromWindow[i], &c = fromCli[i];
            EXPECT_EQ(std::tie(w.page, w.text, w.xMin, w.yMin), std::tie(c.page, c.text, c.xMin, c.yMin));
        }
        const std::string text = reporting::pdfLayoutText(windowPdf);
        EXPECT_NE(text.find("Middlemarch"), std::string::npos);
        // The untitled record holds this word in its author and in its notes, so one search looks
        // for either field in both reports.
        EXPECT_EQ(text.find("Stray"), std::string::npos);
    }
}

}  // namespace
}  // namespace quillery::reports
