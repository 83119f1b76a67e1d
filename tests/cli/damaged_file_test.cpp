// quillery-cli over a collection with a damaged page: every command that reads it fails naming the
// file and the store's reason, and check reads the whole file, so a damaged one is never sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_run.h"
#include "store/damaged_collection.h"
#include "support/temp_folder.h"

using namespace quillery;
namespace fs = std::filesystem;

namespace {

bool says(const CliResult& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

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
