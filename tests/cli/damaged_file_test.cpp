// quillery-cli over a collection with a damaged page: every command that reads it fails naming the
// file and the store's reason, and check reads the whole file, so a damaged one is never sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "cli/cli_run.h"
#include "store/damaged_collection.h"
#include "store/shuffled_pages.h"
#include "support/temp_folder.h"

using namespace quillery;
namespace fs = std::filesystem;

namespace {

bool says(const CliResult& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(CliDamagedFile, EveryReadingCommandFailsNamingTheFile) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    const std::string path = (d / "shelf.qly").string();
    quillery::testing::writeDamagedCollection(path);
    const std::string reason = path + ": database disk image is malformed (11)";
    const std::vector<std::string> commands[] = {
        {"list", path},
        {"list", path, "--by-author"},
        {"find", "Book", path},
        {"find", "notes", path, "--ignore-case"},
    };
    for (const auto& args : commands) {
        CliResult r = runCli(args);
        EXPECT_EQ(r.status, 1) << args[0] << ": " << r.out;
        EXPECT_TRUE(says(r, reason)) << r.out;
        EXPECT_FALSE(says(r, "Book 0001")) << "part of the collection passed off as the whole";
    }

    CliResult r = runCli({"check", path});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_FALSE(says(r, "sound collection")) << r.out;
    EXPECT_TRUE(says(r, path + ": damaged collection: database disk image is malformed (11)")) << r.out;

    r = runCli({"check", path, "--repair"});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(says(r, "records that cannot be read could not be mended; the file was left as it is"))
        << r.out;
}
// A zeroed page of an index cannot even be dropped in place; the repair writes the file anew from
// its records.
TEST(CliDamagedFile, RepairRebuildsAKeyWhosePageIsDamaged) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    const std::string path = (d / "shelf.qly").string();
    quillery::testing::writeBooks(path, 600);
    quillery::testing::zeroLeafPage(path, "key_ISBNKEY");

    CliResult r = runCli({"check", path});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_FALSE(says(r, "sound collection")) << r.out;

    r = runCli({"check", path, "--repair"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(says(r, path + ": keys rebuilt")) << r.out;
    EXPECT_TRUE(says(r, "sound collection, 601 records")) << r.out;
    r = runCli({"check", path});
    EXPECT_EQ(r.status, 0) << r.out;
    // Every book is still there, and nothing beside the file was left behind.
    r = runCli({"list", path});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 600);
    EXPECT_TRUE(says(r, "Book 0600 (Author 0600)\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 1);
}

// Pages swapped or copied over others, or random bytes, as SQLite itself reads on without a word:
// each reading command either reads every book of the file once, as SQLite's plain scan does, or
// says the collection is damaged and exits 1; never a short or doubled list with exit 0. The number
// of damaged files is QUILLERY_DAMAGE_TRIALS (two dozen by default; fixed seeds).
TEST(CliDamagedFile, ShuffledPagesAreReadWholeOrRefused) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    const std::string sound = (d / "sound.qly").string(), path = (d / "shelf.qly").string();
    const std::string csv = (d / "shelf.csv").string();
    // Enough books for the pass to be split over threads.
    quillery::testing::writeBooks(sound, 9000);
    const char* env = std::getenv("QUILLERY_DAMAGE_TRIALS");
    const int trials = env ? std::atoi(env) : 24;
    struct Tally {
        int whole = 0, refused = 0;
    };
    std::map<std::string, Tally> tally;  // by command and kind of damage
    static const char* const kKinds[] = {"pages swapped", "a page copied", "random bytes"};
    // The lines of `text` ended by `end`, sorted (a key that random bytes gave a line break
    // makes two lines, in what is read and in what is expected alike).
    auto sortedLines = [](const std::string& text, const std::string& end) {
        std::vector<std::string> lines;
        for (size_t at = 0, next; (next = text.find(end, at)) != std::string::npos; at = next + end.size())
            lines.push_back(text.substr(at, next - at));
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::mt19937 rng(uint32_t(trial) * 7919u + 1u);
        const auto kind = quillery::testing::PageDamage(trial % 3);
        fs::copy_file(sound, path, fs::copy_options::overwrite_existing);
        quillery::testing::damagePages(path, kind, rng);
        const quillery::testing::PlainScan scan = quillery::testing::plainScan(path);
        const bool readable = scan.whole && scan.distinct();
        std::vector<std::string> listed, noted;
        for (const auto& row : scan.rows) {
            if (row.pointer == 1) continue;  // the header record
            if (row.noted) noted.push_back(row.titleKey);
            if (row.listed) listed.push_back(row.titleKey);
        }
        struct Command {
            std::string name;
            std::vector<std::string> args;
            const std::vector<std::string>* expected;  // the lines of a whole reading, in any order
        };
        const Command commands[] = {
            {"list", {"list", path}, &listed},
            {"find", {"find", "Notes on book", path}, &noted},
            {"export", {"export", path, "--to", csv, "--force", "--quiet"}, nullptr},
        };
        for (const Command& c : commands) {
            const CliResult r = runCli(c.args);
            std::vector<std::string> lines = c.expected
                                                 ? sortedLines(r.out, "\n")
                                                 : sortedLines(fs::exists(csv) ? slurp(csv) : "", "\r\n");
            if (r.status == 0) {
                ++tally[c.name + ", " + kKinds[trial % 3]].whole;
                ASSERT_TRUE(readable) << c.name << " read a file SQLite reads short or doubled";
                if (c.expected) {
                    std::string expected;
                    for (const std::string& key : *c.expected) expected += key + "\n";
                    const std::vector<std::string> want = sortedLines(expected, "\n");
                    EXPECT_TRUE(lines == want)
                        << c.name << ": " << lines.size() << " lines for " << want.size();
                } else {
                    EXPECT_EQ(lines.size(), scan.rows.size()) << "export";
                    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end()) << "a book twice";
                }
            } else {
                ++tally[c.name + ", " + kKinds[trial % 3]].refused;
                EXPECT_EQ(r.status, 1) << c.name << ": " << r.out;
                EXPECT_TRUE(says(r, path)) << c.name << ": " << r.out;
            }
        }
        fs::remove(csv);
        // A repair puts the books SQLite reads back in order, each once, or says it cannot.
        const CliResult repaired = runCli({"check", path, "--repair"});
        Tally& mended = tally[std::string("check --repair, ") + kKinds[trial % 3]];
        if (repaired.status == 0) {
            ++mended.whole;
            ASSERT_TRUE(readable) << "mended a file SQLite reads short or doubled: " << repaired.out;
            const CliResult r = runCli({"list", path});
            EXPECT_EQ(r.status, 0) << r.out;
            std::string expected;
            for (const std::string& key : listed) expected += key + "\n";
            EXPECT_TRUE(sortedLines(r.out, "\n") == sortedLines(expected, "\n")) << "the mended file's books";
        } else {
            ++mended.refused;
            EXPECT_EQ(repaired.status, 1) << repaired.out;
            EXPECT_TRUE(says(repaired, "could not be mended")) << repaired.out;
        }
    }
    for (const auto& [name, t] : tally)
        std::printf("%s: %d of %d damaged files read whole (mended, for a repair), the others refused\n",
                    name.c_str(), t.whole, t.whole + t.refused);
}

// One damaged page of the collection's description leaves every book readable: each command names
// the damage and the records it kept, and the repair writes the description anew from them.
TEST(CliDamagedFile, ADamagedDescriptionIsNamedAndWrittenAnew) {
    const quillery::testing::TempFolder folder{"cli"};
    const std::string path = folder.file("shelf.qly");
    quillery::testing::writeBooks(path, 3000);
    quillery::testing::damageDescriptionPage(path);
    const std::string damage = "the collection's description is damaged; its 3,001 records are intact";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list", path}, std::vector<std::string>{"check", path}}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 1) << args[0] << ": " << r.out;
        EXPECT_TRUE(says(r, path + ": " + damage)) << args[0] << ": " << r.out;
        EXPECT_FALSE(says(r, "Invalid Record Declaration")) << r.out;
    }

    CliResult r = runCli({"check", path, "--repair"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(says(r, path + ": the collection's description was written anew from its records")) << r.out;
    EXPECT_TRUE(says(r, "sound collection, 3001 records")) << r.out;
    r = runCli({"list", path});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3000);
    EXPECT_TRUE(says(r, "Book 3000 (Author 3000)\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}
