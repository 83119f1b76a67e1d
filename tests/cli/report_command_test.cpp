// quillery-cli report: a report into a PDF file from the command line, the list of reports, and
// the refusals that write no PDF.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "cli/cli_run.h"
#include "platform/reporting/pdf_text.h"
#include "reports/book_shelf.h"
#include "store/damaged_collection.h"
#include "support/small_disk.h"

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
    const std::string info = reporting::runCommand("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("612 x 792"), std::string::npos);
    EXPECT_NE(info.find("Title:           Quillery sorted by Title\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Quillery\n"), std::string::npos) << info;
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

// A report writes a regular file or a new name, nothing else: not a pipe, not a device, and a link
// only when --force asks for it, only when it and the file it names are the user's own. A refusal
// comes before the run and changes nothing.
TEST_F(ReportCommand, WritesOnlyAFileOrANewNameAndLinksOnlyOfTheUsersOwn) {
    namespace fs = std::filesystem;
    const std::string fifo = folder.file("pipe.pdf"), device = folder.file("null.pdf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    // Another user's file in a shared folder (sticky, like /tmp), and a link to it planted here.
    const std::string shared = folder.file("shared"), theirs = shared + "/theirs.pdf";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    quillery::testing::writeFile(theirs, "their own");
    ASSERT_EQ(::chown(theirs.c_str(), 4242, 4242), 0);
    const std::string toTheirs = folder.file("theirs.pdf"), dangling = folder.file("dangling.pdf");
    const std::string mine = folder.file("mine.pdf"), toMine = folder.file("link.pdf");
    fs::create_symlink(theirs, toTheirs);
    fs::create_symlink(folder.file("nowhere.pdf"), dangling);
    quillery::testing::writeFile(mine, "mine");
    fs::create_symlink(mine, toMine);
    const std::string notAFile = " is not a file (a folder, a pipe or a device)";
    struct Case {
        std::string pdf;
        bool force;
        std::string says;
    };
    for (const Case& c : {
             Case{fifo, true, fifo + notAFile},
             Case{device, true, device + notAFile},
             Case{folder.path(), true, folder.path() + notAFile},
             Case{toTheirs, true, toTheirs + " is a link to " + theirs + ", a file of another user"},
             Case{dangling, true,
                  dangling + " is a link to " + folder.file("nowhere.pdf") + ", which does not exist"},
             Case{toMine, false,
                  toMine + " is a link to " + mine + "; give --force to write the file it names"},
         }) {
        std::vector<std::string> args{"report", "title", qly, "--pdf", c.pdf};
        if (c.force) args.push_back("--force");
        CliResult r = runCli(args);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.out, c.says + "\n");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(quillery::testing::readFile(theirs), "their own");
    struct stat st;
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(quillery::testing::readFile(mine), "mine");
    EXPECT_EQ(quillery::testing::namesIn(folder.path()),
              (std::vector<std::string>{"config", "dangling.pdf", "link.pdf", "mine.pdf", "null.pdf",
                                        "pipe.pdf", "shared", "shelf.qly", "theirs.pdf"}));
    EXPECT_EQ(quillery::testing::namesIn(shared), std::vector<std::string>{"theirs.pdf"});

    // Asked for, the user's own link is written through: the file it names is the report now.
    CliResult r = runCli({"report", "title", qly, "--pdf", toMine, "--force"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::is_symlink(toMine));
    EXPECT_NE(reporting::pdfLayoutText(mine).find("Middlemarch"), std::string::npos);
}

// The page folders of a report: a report ended by SIGTERM removes its own; one killed outright
// leaves it, and the next report removes it. Each run has a temporary folder of its own here.
TEST_F(ReportCommand, ReportsEndedFromOutsideLeaveNoPageFolderBehind) {
    std::vector<Book> books;
    for (int i = 0; i < 3000; ++i)
        books.push_back(
            {.title = "Book " + std::to_string(i), .author = "Author", .notes = std::string(400, 'n')});
    writeShelf(qly, books);
    const std::string temp = folder.file("tmp");
    std::filesystem::create_directory(temp);
    const auto pageFolders = [&] {
        std::vector<std::string> found;
        for (const std::string& name : quillery::testing::namesIn(temp))
            if (name.rfind("quillery-pages-", 0) == 0) found.push_back(name);
        return found;
    };
    // Starts the report and ends it with `signo` once its page folder is there.
    const auto endWith = [&](int signo) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("TMPDIR", temp.c_str(), 1);
            ::execl(QUILLERY_CLI, QUILLERY_CLI, "report", "all-fields", qly.c_str(), "--pdf", pdf.c_str(),
                    "--quiet", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pageFolders().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::kill(pid, signo);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    };
    EXPECT_EQ(endWith(SIGTERM), SIGTERM);
    EXPECT_TRUE(pageFolders().empty());
    EXPECT_EQ(endWith(SIGKILL), SIGKILL);
    EXPECT_EQ(pageFolders().size(), 1u);
    ::setenv("TMPDIR", temp.c_str(), 1);
    CliResult r = runCli({"report", "title", qly, "--pdf", pdf, "--quiet"});
    ::unsetenv("TMPDIR");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(pageFolders().empty());
}

// A page folder on a disk too small for the pages: the command says how much room the report needs
// there, exits with 1, and leaves neither pages nor a new PDF; the PDF of an earlier run stays.
TEST_F(ReportCommand, APageFolderOutOfRoomSaysHowMuchRoomAndKeepsTheOldPdf) {
    const quillery::testing::SmallDisk disk(folder.file("full"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs may be mounted here; ReportFrame covers it through the file layer";
    std::vector<Book> books;
    for (int i = 0; i < 400; ++i)
        books.push_back(
            {.title = "Book " + std::to_string(i), .author = "Author", .notes = std::string(3000, 'n')});
    writeShelf(qly, books);
    std::ofstream(pdf) << "an earlier report";
    ::setenv("TMPDIR", disk.folder().c_str(), 1);
    CliResult r = runCli({"report", "all-fields", qly, "--pdf", pdf, "--quiet"});
    ::unsetenv("TMPDIR");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("The report needs about [0-9]+ MB in " + disk.folder() +
                                                    " for its pages; free some room there or set TMPDIR to "
                                                    "a folder with more.\n")))
        << r.out;
    for (const std::string& name : quillery::testing::namesIn(disk.folder()))
        EXPECT_NE(name.rfind("quillery-pages-", 0), 0u) << name;  // (Qt may leave its runtime folder)
    EXPECT_EQ(quillery::testing::readFile(pdf), "an earlier report");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"config", "full", "out.pdf", "shelf.qly"}));
}

}  // namespace
}  // namespace quillery::reports
