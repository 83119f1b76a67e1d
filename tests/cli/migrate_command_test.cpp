// quillery-cli import --from as a script runs it: the dry run writes nothing and prints the account
// the import then prints, refusals name what is wrong, and our own import is untouched by it.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Takes one Goodreads export through a dry run, a real import and a series of refused calls, with
// the library in a temporary folder. The order matters: the dry run needs the library to be
// absent, the import creates it, and the first refusal needs it to exist. The account line that
// lineStarting cuts from the dry run is kept and compared with the import's.
std::string fixture(const char* name) { return std::string(QUILLERY_TEST_DATA) + "/migrate/" + name; }

// The line of `out` that starts with `prefix`, or "".
std::string lineStarting(const std::string& out, const std::string& prefix) {
    const size_t at = out.find("\n" + prefix);
    // The first line has no newline before it, so the search above cannot find it there.
    if (at == std::string::npos) return out.starts_with(prefix) ? out.substr(0, out.find('\n')) : "";
    // In "a\n3 books\n" at is 1 and the next newline is at 9, so 9 - 1 - 1 = 7 characters are
    // taken.
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

TEST(CliMigrate, DryRunWritesNothingAndAccountsAsTheImportDoes) {
    const quillery::testing::TempFolder folder{"cli-migrate"};
    const fs::path d = folder.path();
    const std::string lib = (d / "lib.qly").string();
    const std::string source = fixture("goodreads_library_export.csv");

    const CliResult dry = runCli({"import", source, "--from", "auto", "--to", lib, "--dry-run"});
    ASSERT_EQ(dry.status, 0) << dry.out;
    EXPECT_NE(dry.out.find(": Goodreads library export\n"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("My Review"), std::string::npos) << "the mapping is printed";
    EXPECT_FALSE(fs::exists(lib));
    // Counting the entries also catches a file left under another name than lib.
    EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 0)
        << "nothing at all written";
    const std::string account = lineStarting(dry.out, "3 books; ");
    // The parts add up to the whole, 28 + 30 + 0 = 58. Pinning the text also keeps the comparison
    // after the import from passing on two empty strings.
    EXPECT_EQ(account, "3 books; 58 values: 28 in fields, 30 in Notes, 0 dropped");

    const CliResult done = runCli({"import", source, "--from", "goodreads", "--to", lib});
    ASSERT_EQ(done.status, 0) << done.out;
    EXPECT_EQ(lineStarting(done.out, "3 books; "), account);
    EXPECT_NE(done.out.find(lib + ": 3 books"), std::string::npos) << done.out;
    EXPECT_EQ(runCli({"check", lib}).status, 0);

    struct Refusal {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // The second call names lib, which exists by now, yet must report the format, so the format is
    // judged before the target.
    const Refusal refusals[] = {
        {{"import", source, "--from", "goodreads", "--to", lib},
         1,
         "already exists; give --force to replace it"},
        {{"import", source, "--from", "delicious", "--to", lib},
         1,
         "Error: unknown format 'delicious'; the formats known are goodreads, calibre, librarything, "
         "tellico, "
         "gcstar, bibtex, auto"},
        {{"import", source, "--from", "bibtex", "--to", (d / "b.qly").string()},
         1,
         "is not a BibTeX bibliography"},
        {{"import", source, "--from"}, 2, "Usage: quillery-cli import"},
        {{"import", source, "--dry-run"}, 2, "Usage: quillery-cli import"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.args.back());
        const CliResult got = runCli(r.args);
        EXPECT_EQ(got.status, r.status) << got.out;
        EXPECT_NE(got.out.find(r.says), std::string::npos) << got.out;
    }
    EXPECT_FALSE(fs::exists(d / "b.qly"));
}

}  // namespace
