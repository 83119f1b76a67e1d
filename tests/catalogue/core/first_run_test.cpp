// The first start's choice of collection never replaces a file that is there.
#include "catalogue/core/first_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalogue/core/catalogue_fixture.h"
#include "support/temp_folder.h"

namespace quillery::catalogue::testing {
namespace {

namespace fs = std::filesystem;

// Each case lays out the folder, then compares the path chosen and whether a collection has to be
// created there.
TEST(FirstRun, OpensWhatIsThereAndCreatesOnlyUnderAFreeName) {
    const ::quillery::testing::TempFolder folder{"first-run"};
    const fs::path dir = folder.file("run");
    struct Case {
        const char* what;
        // Puts the files of the case in place. It runs only after the folder has been emptied, so
        // it must not be called while the table is built.
        std::function<void()> lay;
        std::string path;
        bool create;
    };
    auto at = [&](const char* name) { return (dir / name).string(); };
    const Case cases[] = {
        {"nothing there", [] {}, at("Newfile.qly"), true},
        {"an example collection", [&] { writeCollection(at("Example.qly"), {{"Emma"}}); }, at("Example.qly"),
         false},
        {"a collection of the new name",
         [&] {
             writeCollection(at("Newfile.qly"), {{"Emma"}, {"Dune"}, {"Walden"}, {"Persuasion"}});
         },
         at("Newfile.qly"), false},
        {"a text file of the new name", [&] { std::ofstream(at("Newfile.qly")) << "not a collection"; },
         at("Newfile2.qly"), true},
        {"text files of two names, and an example that is no collection",
         [&] {
             // Neither text file is a collection, so the example is passed over and the first new
             // name counts as taken.
             std::ofstream(at("Example.qly")) << "x";
             std::ofstream(at("Newfile.qly")) << "x";
             fs::create_directory(at("Newfile2.qly"));
             // The link points to nothing, so a test that follows links would call the name free.
             // It is taken all the same, as is the folder before it, and the choice moves on to
             // Newfile4.qly.
             fs::create_symlink(at("nowhere"), at("Newfile3.qly"));
         },
         at("Newfile4.qly"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, files of the case before would change the choice in the next one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.lay();
        const FirstRunCollection got = firstRunCollection(dir);
        EXPECT_EQ(got.path, c.path);
        EXPECT_EQ(got.create, c.create);
    }
    // A relative choice in the working folder stays relative.
    EXPECT_EQ(firstRunCollection().path.find('/'), std::string::npos);
}

}  // namespace
}  // namespace quillery::catalogue::testing
