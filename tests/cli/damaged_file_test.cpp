// quillery-cli over a collection with a damaged page: every command that reads it fails naming the
// file and the store's reason, and check reads the whole file, so a damaged one is never sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "store/damaged_collection.h"

using namespace quillery;
namespace fs = std::filesystem;

namespace {

fs::path scratch(const char* name) {
    fs::path d = fs::temp_directory_path() / ("qly-cli-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

bool says(const CliResult& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

}  // namespace

TEST(CliDamagedFile, EveryReadingCommandFailsNamingTheFile) {
    fs::path d = scratch("damaged");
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
    EXPECT_TRUE(says(r, "its records could not be mended")) << r.out;
    fs::remove_all(d);
}
