/*
 * Tests quillery-cli's create and check by their exit status, their messages and the files they
 * leave. Each test works in its own temporary folder and makes its starting collection with
 * create. Where the messages are not enough, a test looks at the result directly, through
 * KeyedFile for the stored header or through SQLite to remove an index.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "support/temp_folder.h"

using namespace quillery;
namespace fs = std::filesystem;

TEST(CliCreate, MakesACollectionHoldingOnlyItsStampedHeader) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    std::string path = (d / "new.qly").string();
    CliResult r = runCli({"create", path});
    ASSERT_EQ(r.status, 0) << r.out;
    store::BookRecord rec;
    // The file works on rec's own memory, so next() below fills rec's fields; rec is declared
    // first and so outlives f.
    records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    f.setName(path);
    ASSERT_EQ(f.open(), 0);
    EXPECT_EQ(f.records(), 1);
    // set() goes before next() so that reading starts at the beginning, where the only record is
    // the header.
    ASSERT_EQ(f.set(), 0);
    ASSERT_EQ(f.next(), 0);
    EXPECT_TRUE(rec.title.blank());
    EXPECT_GT(rec.created.date, 4);
    // A new collection has not been changed since it was made, so both stamps must be equal.
    EXPECT_EQ(rec.changed.date, rec.created.date);
    EXPECT_EQ(rec.changed.time, rec.created.time);
    (void)f.close();
}

TEST(CliCreate, RefusesAnExistingFileUnlessForced) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    const std::string books = (d / "books.qly").string();
    const std::string notes = (d / "notes.txt").string();
    ASSERT_EQ(runCli({"create", books}).status, 0);
    std::ofstream(notes) << "my notes\n";
    const std::string before = std::to_string(fs::file_size(books));
    // The refusal covers whatever is in the way, a collection or a plain text file alike.
    for (const std::string& path : {books, notes}) {
        CliResult r = runCli({"create", path});
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.out, path + " already exists; give --force to replace it\n");
    }
    EXPECT_EQ(std::to_string(fs::file_size(books)), before);
    EXPECT_EQ(fs::file_size(notes), 9u) << "the file in the way is untouched";
    CliResult r = runCli({"create", notes, "--force"});
    EXPECT_EQ(r.status, 0) << r.out;
    // With --force the text file became a real collection, whatever its extension says.
    EXPECT_EQ(runCli({"check", notes}).status, 0);
    // create takes one path; a second one is a usage error, status 2, not a refusal to overwrite.
    EXPECT_EQ(runCli({"create", books, notes}).status, 2);
}

TEST(CliCheck, SaysWhatItFoundInTheProgramsWords) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    std::string good = (d / "good.qly").string();
    ASSERT_EQ(runCli({"create", good}).status, 0);
    std::ofstream(d / "text.qly") << "title,author\r\n";
    // Opening the stream for writing and closing it leaves a file of zero bytes.
    std::ofstream(d / "empty.qly");
    struct Case {
        std::string path;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {good, 0, "sound collection, 1 records"},
        {(d / "missing.qly").string(), 1, "File Not Found (2)"},
        {(d / "text.qly").string(), 1, "Invalid Record Declaration (47)"},
        {(d / "empty.qly").string(), 1, "Invalid Record Declaration (47)"},
    };
    for (const auto& c : cases) {
        CliResult r = runCli({"check", c.path});
        EXPECT_EQ(r.status, c.status) << c.path << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    // SQLite's plain open creates a file that is absent, so this would fail if check opened paths
    // that way.
    EXPECT_FALSE(fs::exists(d / "missing.qly"));  // a check creates nothing
}

TEST(CliCheck, RepairsDamagedKeysOnlyWhenAsked) {
    const quillery::testing::TempFolder folder{"cli"};
    const fs::path d = folder.path();
    std::string path = (d / "b.qly").string();
    ASSERT_EQ(runCli({"create", path}).status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Dropping the index leaves the records untouched, so the repair has all it needs to build the
    // key again.
    ASSERT_EQ(sqlite3_exec(db, "DROP INDEX \"key_AUTHORKEYKEY\"", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    CliResult r = runCli({"check", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Key File Must Be Rebuilt (46)"), std::string::npos) << r.out;
    // The plain check above reports the key with status 1; with --repair the same fault is mended
    // and gives 0, and a further plain check must then pass.
    r = runCli({"check", path, "--repair"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(runCli({"check", path}).status, 0);
}
