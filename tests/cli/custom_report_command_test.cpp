// quillery-cli report custom: the custom report's choices as options, and the ones it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "platform/reporting/pdf_text.h"
#include "reports/book_shelf.h"

namespace quillery::reports {
namespace {

// Gives each test a fresh folder with its own settings file and a shelf of five records. The
// command runs as a child process and inherits the environment, so XDG_CONFIG_HOME is what leads
// it to these settings.
class CustomReportCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", folder.file("config").c_str(), 1);
        std::filesystem::create_directories(folder.file("config/quillery"));
        // Gives the author field the caption Writer: the tests expect that word in the printed
        // report and among the sort captions, while --fields still takes the name author. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // command reads it.
        std::ofstream(folder.file("config/quillery/quillery.ini")) << "[field3]\nf3=Writer\n";
        // Pamela is stored before North and South, so stored order and title order can be told
        // apart.
        writeShelf(
            qly, {{.title = "Middlemarch", .author = "Eliot, George", .notes = "A study of provincial life"},
                  {.title = "persuasion", .author = "Austen, Jane"},
                  {.title = "Pamela", .author = "Richardson"},
                  {.title = "North and South", .author = "Gaskell"},
                  {.title = "Never Printed", .author = "Gone", .deleted = true}});
    }
    // The variable belongs to the whole test process and would otherwise carry over into later
    // tests.
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }
    // Must stay declared before qly and pdf: their initializers call folder.file(), and members
    // are initialised in declaration order.
    quillery::testing::TempFolder folder{"reports"};
    std::string qly = folder.file("shelf.qly");
    std::string pdf = folder.file("custom.pdf");
};

TEST_F(CustomReportCommand, PrintsTheTickedFieldsOfTheBooksInTheRangeOfTheSortField) {
    CliResult r = runCli({"report", "custom", qly, "--pdf", pdf, "--fields", "title,author", "--notes",
                          "--sort", "Title", "--from", "m", "--to", "PAMELA"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("(3 books)"), std::string::npos) << r.out;
    const std::string text = reporting::pdfLayoutText(pdf);
    const size_t middlemarch = text.find("Middlemarch"), north = text.find("North and South"),
                 pamela = text.find("Pamela");
    // npos is the largest size_t, so a missing title could satisfy the less-than checks below;
    // presence is asserted first.
    ASSERT_NE(middlemarch, std::string::npos) << text;
    ASSERT_NE(north, std::string::npos) << text;
    ASSERT_NE(pamela, std::string::npos) << text;
    EXPECT_LT(middlemarch, north);
    EXPECT_LT(north, pamela);
    EXPECT_EQ(text.find("persuasion"), std::string::npos)
        << text;  // after the upper bound, whatever the case
    EXPECT_NE(text.find("Writer"), std::string::npos) << text;
    EXPECT_NE(text.find("A study of provincial life"), std::string::npos) << text;
}

TEST_F(CustomReportCommand, WithoutASortFieldEveryLiveBookPrintsInStoredOrder) {
    CliResult r = runCli({"report", "custom", qly, "--pdf", pdf, "--fields", "title"});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = reporting::pdfLayoutText(pdf);
    EXPECT_LT(text.find("Middlemarch"), text.find("persuasion"));
    EXPECT_LT(text.find("Pamela"), text.find("North and South"));
    EXPECT_EQ(text.find("Never Printed"), std::string::npos);
    // Five records less the deleted one.
    EXPECT_NE(r.out.find("(4 books)"), std::string::npos) << r.out;
}

TEST_F(CustomReportCommand, RefusesUnknownFieldsAndCaptionsAndWritesNothing) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // Status 2 goes with arguments the command does not accept, such as 101 characters where 100
    // is the limit. The range x to y is well formed but holds no title, so it ends with 1.
    for (const Case& c : {
             Case{{"report", "custom", qly, "--pdf", pdf, "--fields", "title,colour"},
                  2,
                  "There is no field called colour; the fields are title, author"},
             Case{{"report", "custom", qly, "--pdf", pdf, "--sort", "Author"},
                  2,
                  "No field is called Author; the captions to sort by are Title, Writer, Location"},
             Case{{"report", "custom", qly, "--pdf", pdf, "--to", std::string(101, 'z')},
                  2,
                  "--to: a value of at most 100 characters"},
             Case{{"report", "custom", qly, "--pdf", pdf, "--sort", "Title", "--from", "x", "--to", "y"},
                  1,
                  "no book of the collection is listed"},
             Case{{"report", "custom", qly}, 2, "Usage: quillery-cli report NAME"},
             Case{{"report", "custom", qly, qly, "--pdf", pdf}, 2, "Usage: quillery-cli report NAME"},
             Case{{"report", "custom", qly, "--pdf", pdf, "--sort"}, 2, "Usage: quillery-cli report NAME"},
         }) {
        CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.says << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        // The cases share one pdf path, so a file left by one would also fail those after it.
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.says;
    }
}

}  // namespace
}  // namespace quillery::reports
