// quillery-cli export and import as a script runs them: targets, refusals, messages, exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/cli_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged, line ends included; a file that cannot be opened gives an empty
// string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CliExchange, ExportAndImportRoundTripWithTheirTargets) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    // The dot in the folder's name checks that a default target swaps only the file's own
    // extension: my.books/library.qly must become my.books/library.CSV.
    fs::create_directories(d / "my.books");
    const std::string lib = (d / "my.books" / "library.qly").string();
    ASSERT_EQ(runCli({"create", lib}).status, 0);

    const std::string csv = (d / "my.books" / "library.CSV").string();
    struct Step {
        std::vector<std::string> args;
        int status;
        std::string says;  // part of the output
    };
    // The steps run in order and lean on the files earlier ones left. The first export makes
    // library.CSV, so the second is refused until --force is given. Import writes library.QLY, a
    // different name from library.qly where case counts, so its first run needs no --force and its
    // second does. The single record is the header that create wrote.
    const Step steps[] = {
        {{"export", lib}, 0, csv + ": 1 records"},
        {{"export", lib}, 1, csv + " already exists; give --force to replace it"},
        {{"export", "--force", lib}, 0, csv + ": 1 records"},
        {{"export", lib, "--to", (d / "copy.csv").string()}, 0, "copy.csv: 1 records"},
        {{"import", csv}, 0, "library.QLY: 1 records"},
        {{"import", csv}, 1, "library.QLY already exists; give --force to replace it"},
        {{"import", (d / "copy.csv").string(), "--to", lib, "--force"}, 0, "library.qly: 1 records"},
        {{"import", (d / "none.csv").string()}, 1, "Error: File Not Found"},
        {{"export", (d / "none.qly").string()}, 1, "Error: File Not Found"},
        {{"export"}, 2, "Usage: quillery-cli export FILE.qly [--to FILE.csv] [--force] [--quiet]\n"},
        {{"import", csv, "--to"}, 2, "Usage: quillery-cli import"},
        {{"import", csv, "--bogus"}, 2, "Usage: quillery-cli import"},
    };
    for (const Step& s : steps) {
        std::string line;
        for (const auto& a : s.args) line += a + " ";
        SCOPED_TRACE(line);
        const CliResult r = runCli(s.args);
        EXPECT_EQ(r.status, s.status) << r.out;
        EXPECT_NE(r.out.find(s.says), std::string::npos) << r.out;
        // The output goes to a pipe here, so no progress line redrawn with a carriage return may
        // appear in it.
        EXPECT_EQ(r.out.find('\r'), std::string::npos) << "progress only on a terminal";
    }
    EXPECT_TRUE(fs::exists(d / "my.books" / "library.QLY"));
    EXPECT_EQ(runCli({"check", (d / "my.books" / "library.QLY").string()}).status, 0);

    // The first line stands for the header with its blank title. The second puts 100000 in column
    // 3, just over the limit of 99999.99, so the import must fail and name that line and column.
    std::ofstream(d / "bad.csv", std::ios::binary) << "\"\"\r\n\"A\",\"\",100000\r\n";
    const CliResult bad = runCli({"import", (d / "bad.csv").string()});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("bad.csv: Line 2: the number 100000 in column 3 (BUYPRICE) is outside -99999.99 "
                           "to 99999.99"),
              std::string::npos)
        << bad.out;
    EXPECT_NE(bad.out.find("bad.QLY was not made."), std::string::npos) << bad.out;
    // The exported header starts with an empty title, then a comma and the opening quote of the
    // next value: four characters.
    EXPECT_EQ(slurp(d / "copy.csv").substr(0, 4), "\"\",\"");
}

// What of a file did not come through is said, and the import still succeeds.
TEST(CliExchange, ImportNotesLeaveTheExitStatusAtZero) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    std::ofstream(d / "other.csv", std::ios::binary) << "\"Dune\",\"\",\"12.50\",,,,\"Frank Herbert\"\r\n"
                                                     << "\"Emma\"" << std::string(35, ',') << "\"36th\"\r\n";
    const CliResult r = runCli({"import", (d / "other.csv").string()});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("so \"Dune\" on it is not a book of the new collection"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("1 line has more than 35 values, and those after the 35th were not read (line 2)."),
              std::string::npos)
        << r.out;
    // Both lines are stored, with Dune's counted as the header record.
    EXPECT_NE(r.out.find("other.QLY: 2 records"), std::string::npos) << r.out;
}

}  // namespace
