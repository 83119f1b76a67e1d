// The progress line of import, export and report: on a terminal it counts the records of the total with a
// bar and a percentage; with --quiet, or when standard error is not a terminal, nothing of it shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "cli/terminal_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A header line and `books` books whose values hold what a record count must not be fooled by:
// CR LF and doubled quotation marks inside an enclosed value, a quotation mark inside a bare one.
void writeCsv(const fs::path& path, int books) {
    std::ofstream out(path, std::ios::binary);
    out << "\r\n";
    for (int i = 1; i <= books; ++i)
        out << "\"Book " << i << "\",ab\"c,1.50,\"\",\"\",\"Novel\",\"Author " << i << "\""
            << std::string(27, ',') << "\"First line of the note,\r\nthen \"\"a quote\"\"\r\n\",\"\"\r\n";
}

TEST(CliProgress, ImportAndExportCountOnATerminalOnly) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    writeCsv(d / "books.csv", 2000);
    const std::string csv = (d / "books.csv").string(), qly = (d / "books.qly").string();

    const CliResult import = runCliOnTerminal({"import", csv, "--to", qly});
    ASSERT_EQ(import.status, 0) << import.out;
    EXPECT_NE(import.out.find("\rimport  [" + std::string(30, '#') + "]  2001 of 2001 records  100%"),
              std::string::npos)
        << import.out;
    EXPECT_NE(import.out.find("books.qly: 2001 records"), std::string::npos) << import.out;

    const CliResult exported = runCliOnTerminal({"export", qly, "--to", (d / "again.csv").string()});
    ASSERT_EQ(exported.status, 0) << exported.out;
    EXPECT_NE(exported.out.find("\rexport  [" + std::string(30, '#') + "]  2001 of 2001 records  100%"),
              std::string::npos)
        << exported.out;

    // A report of a collection counts its books the same way.
    const std::string pdf = (d / "titles.pdf").string();
    const CliResult report = runCliOnTerminal({"report", "title", qly, "--pdf", pdf});
    ASSERT_EQ(report.status, 0) << report.out;
    EXPECT_NE(report.out.find("\rreport  ["), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("]  2000 of 2000 records  100%   \n"), std::string::npos) << report.out;

    for (const CliResult& quiet : {runCliOnTerminal({"import", "--quiet", csv, "--to", qly, "--force"}),
                                   runCliOnTerminal({"export", qly, "--force", "--quiet"}),
                                   runCliOnTerminal({"report", "title", qly, "--pdf", pdf, "--quiet"}),
                                   runCli({"import", csv, "--to", qly, "--force"})}) {
        EXPECT_EQ(quiet.status, 0) << quiet.out;
        EXPECT_EQ(quiet.out.find('\r'), std::string::npos) << quiet.out;
        EXPECT_EQ(quiet.out.find(" of 2001"), std::string::npos) << quiet.out;
    }

    // A message in the middle of the work starts on a line of its own.
    std::ofstream(d / "bad.csv", std::ios::binary) << "\r\n\"A\",\"\",1.00\r\n\"B\",\"\",100000\r\n";
    const CliResult bad = runCliOnTerminal({"import", (d / "bad.csv").string()});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("%   \nError: " + (d / "bad.csv").string() + ": Line 3: the number 100000"),
              std::string::npos)
        << bad.out;
    EXPECT_TRUE(bad.out.ends_with("bad.QLY was not made.\n")) << bad.out;
}

}  // namespace
