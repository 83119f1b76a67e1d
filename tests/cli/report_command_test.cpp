// quillery-cli report: a report into a PDF file from the command line, the list of reports, and
// the refusals that write no PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "platform/reporting/pdf_text.h"
#include "reports/book_shelf.h"
#include "store/damaged_collection.h"

namespace quillery::reports {
namespace {

class ReportCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // The captions come from the settings file of the configuration folder.
        ::setenv("XDG_CONFIG_HOME", folder.file("config").c_str(), 1);
        std::filesystem::create_directories(folder.file("config/quillery"));
        writeShelf(qly, {{.title = "Middlemarch", .author = "Eliot, George", .category = "Novel"},
                         {.title = "Aurora Leigh", .author = "Browning", .category = "Poetry"},
                         {.title = "Gone", .category = "Novel", .deleted = true}});
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }
    void setCaption2(const std::string& name) {
        std::ofstream(folder.file("config/quillery/quillery.ini")) << "[field2]\nf2=" << name << "\n";
    }
    quillery::testing::TempFolder folder{"reports"};
    std::string qly = folder.file("shelf.qly");
    std::string pdf = folder.file("out.pdf");
};

TEST_F(ReportCommand, WritesTheReportAsAPdfAndSaysWhichPages) {
    CliResult r = runCli({"report", "title", qly, "--pdf", pdf});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = reporting::pdfLayoutText(pdf);
    const size_t aurora = text.find("Aurora Leigh"), middlemarch = text.find("Middlemarch");
    ASSERT_NE(aurora, std::string::npos) << text;
    ASSERT_NE(middlemarch, std::string::npos);
    EXPECT_LT(aurora, middlemarch);
    EXPECT_EQ(text.find("Gone"), std::string::npos);
    EXPECT_NE(r.out.find("pages 1 to 1"), std::string::npos) << r.out;
    EXPECT_NE(reporting::runCommand("pdfinfo '" + pdf + "'").find("612 x 792"), std::string::npos);
}

// A record without a title is no book (the window's opening purges it): no report lists it, and
// the command that only reads leaves it in the file.
TEST_F(ReportCommand, ARecordWithoutATitleIsNoBookOfAnyReport) {
    writeShelf(qly,
               {{.title = "Middlemarch", .author = "Eliot, George", .category = "Novel", .notes = "Long."},
                {.title = "", .author = "Stray, Author", .category = "Stray", .notes = "Stray notes"},
                {.title = "Aurora Leigh", .author = "Browning", .category = "Poetry", .notes = "Verse."}});
    const auto before = std::filesystem::file_size(qly);
    for (const char* report : {"title", "author", "category", "title-list", "all-fields", "notes"}) {
        SCOPED_TRACE(report);
        CliResult r = runCli({"report", report, qly, "--pdf", pdf});
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("(2 books)"), std::string::npos) << r.out;
        const std::string text = reporting::pdfLayoutText(pdf);
        EXPECT_NE(text.find("Middlemarch"), std::string::npos) << text;
        EXPECT_EQ(text.find("Stray"), std::string::npos) << text;
    }
    EXPECT_EQ(std::filesystem::file_size(qly), before);
    CliResult list = runCli({"list", qly});
    EXPECT_EQ(list.out, "Aurora Leigh (Browning)\nMiddlemarch (Eliot, George)\n");
}

// The closing line counts the books on the pages written, not the books read to reach them.
TEST_F(ReportCommand, TheClosingLineCountsTheBooksOnThePagesWritten) {
    std::vector<Book> books;
    for (int i = 0; i < 80; ++i) books.push_back({.title = "Book " + std::to_string(1000 + i)});
    writeShelf(qly, books);
    CliResult r = runCli({"report", "title", qly, "--pdf", pdf, "--from", "2", "--to", "2"});
    ASSERT_EQ(r.status, 0) << r.out;
    int onPage = 0;
    for (const reporting::PdfWord& w : reporting::pdfWords(pdf)) onPage += w.text == "Book";
    ASSERT_GT(onPage, 0);
    ASSERT_LT(onPage, 80);
    EXPECT_NE(r.out.find("pages 2 to 2 of the report (" + std::to_string(onPage) + " books)"),
              std::string::npos)
        << r.out;
}

TEST_F(ReportCommand, TheCaptionsOfTheSettingsFileHeadTheReportAndNameTheMenuItems) {
    setCaption2("Genre");
    CliResult r = runCli({"report", "category", qly, "--pdf", pdf, "--paper", "A4"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(reporting::pdfLayoutText(pdf).find("Genre"), std::string::npos);
    EXPECT_NE(reporting::runCommand("pdfinfo '" + pdf + "'").find("595 x 842"), std::string::npos);
    r = runCli({"report", "--list"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("title        Print Sorted by Title - Short Report\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("category     Print Sorted by Genre - Short Report\n"), std::string::npos);
    EXPECT_NE(r.out.find("lent-to      Print Sorted by Lent To - Short Report\n"), std::string::npos);
}

TEST_F(ReportCommand, RefusesWhatCannotGiveAPdfAndWritesNone) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const std::string missing = folder.file("missing.qly");
    // A read that fails half-way: the pages so far are not the report.
    const std::string damaged = folder.file("damaged.qly");
    quillery::testing::writeDamagedCollection(damaged);
    for (const Case& c : {
             Case{{"report", "title", damaged, "--pdf", pdf},
                  1,
                  "the report stopped at a book that could not be read; no PDF written"},
             Case{{"report", "title", qly, "--pdf", pdf, "--from", "3", "--to", "1"},
                  1,
                  "The first page (3) comes after the last page (1)"},
             Case{{"report", "title", qly, "--pdf", pdf, "--from", "0"}, 1, "Page numbers start at 1"},
             Case{{"report", "title", qly, "--pdf", pdf, "--from", "4"},
                  1,
                  "The report has 1 page: there is no page 4 to print"},
             Case{{"report", "lent-to", qly, "--pdf", pdf}, 1, "no book of the collection is listed"},
             Case{{"report", "title", missing, "--pdf", pdf}, 1, "File Not Found (2)"},
             Case{{"report", "novels", qly, "--pdf", pdf}, 2, "There is no report called novels"},
             Case{{"report", "title", qly, "--pdf", pdf, "--paper", "quarto"}, 2, "Unknown paper quarto"},
             Case{{"report", "title", qly, "--pdf", pdf, "--paper", "a5"},
                  2,
                  "Unknown paper a5: letter, legal, tabloid, a3 or a4"},
             Case{{"report", "title", qly}, 2, "Usage: quillery-cli report NAME"},
             Case{{"report", "title", qly, "--pdf"}, 2, "Usage: quillery-cli report NAME"},
             Case{{"report", "title", qly, "--pdf", pdf, "--pages"}, 2, "Usage: quillery-cli report NAME"},
             Case{{"report", "title", qly, qly, "--pdf", pdf}, 2, "Usage: quillery-cli report NAME"},
             Case{{"report", "title", qly, "--pdf", pdf, "--start-at", "3"},
                  1,
                  "Only label sheets can start at another label than the first"},
             Case{{"report", "labels-5160", qly, "--pdf", pdf, "--start-at", "31"},
                  1,
                  "A sheet holds labels 1 to 30: there is no label 31"},
         }) {
        CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.says << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.says;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace quillery::reports
