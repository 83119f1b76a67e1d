// Keys: bulk loading without key upkeep, building them in one pass, and finding damaged keys at open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "people.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "platform/records/schema.h"
#include "support/temp_folder.h"

namespace quillery::records {
namespace {

using fixture::PeopleFile;
using fixture::person;
using quillery::testing::TempFolder;

// Runs SQL on the file as another program would.
void raw(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    // A failed statement is only noted, not returned on, so the message is still freed and the
    // connection closed before a test opens the file itself.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << "\n"
                                                                                << sql;
    sqlite3_free(err);
    sqlite3_close(db);
}

class Keys : public ::testing::Test {
  protected:
    TempFolder dir;
    std::string path = dir.file("keys.qly");

    void SetUp() override {
        PeopleFile f(path);
        ASSERT_EQ(f.file.create(), 0);
        ASSERT_EQ(f.file.open(), 0);
        // The empty name comes with an empty city and age 0, since n[0] is then the terminating
        // zero; "carol" gets 99. NAMEKEY is kOpt and leaves that record out, so readings by name
        // list five of the six.
        for (const char* n : {"", "carol", "Alice", "bob", "dave", "Eve"})
            ASSERT_EQ(f.add(person(n, *n ? "x" : "", int(n[0]))), 0);
    }
    // Reads through a fresh PeopleFile, so the answer depends on what the file holds on disk; a
    // failed open shows up as text in the comparison.
    std::string byName() {
        PeopleFile f(path);
        if (f.file.open() != 0) return "<open failed>";
        return f.names(fixture::kNameKey);
    }
};

TEST_F(Keys, AppendLeavesTheKeysToBuildKeys) {
    {
        PeopleFile f(path);
        ASSERT_EQ(f.file.open(), 0);
        for (const char* n : {"zed", "Amy", "ben"}) ASSERT_EQ(f.append(person(n, "y")), 0);
        // Reading in key order works meanwhile (sorted without the index).
        EXPECT_EQ(f.names(fixture::kNameKey), "Alice,Amy,ben,bob,carol,dave,Eve,zed");
        ASSERT_EQ(f.file.buildKeys(), 0);
        EXPECT_EQ(f.names(fixture::kNameKey), "Alice,Amy,ben,bob,carol,dave,Eve,zed");
        // A plain add after buildKeys() must enter the finished key by itself: "Carl" has to come
        // out before "carol", as l sorts before o when case is ignored.
        ASSERT_EQ(f.add(person("Carl", "z")), 0);
    }
    EXPECT_EQ(byName(), "Alice,Amy,ben,bob,Carl,carol,dave,Eve,zed");
}

TEST_F(Keys, AnInterruptedBulkLoadOpensWithRebuildAndBuildKeysRepairsIt) {
    {
        PeopleFile f(path);
        ASSERT_EQ(f.file.open(), 0);
        ASSERT_EQ(f.append(person("appended")), 0);
        ASSERT_EQ(f.file.close(), 0);  // buildKeys() never came
    }
    PeopleFile f(path);
    EXPECT_EQ(f.file.open(), kRebuildKey);
    EXPECT_EQ(errorText(), "Key File Must Be Rebuilt");
    // The refused open leaves the file closed, and buildKeys() does not open it, hence the second
    // open below.
    EXPECT_FALSE(f.file.isOpen());
    ASSERT_EQ(f.file.buildKeys(), 0);  // on the closed file
    ASSERT_EQ(f.file.open(), 0);
    EXPECT_EQ(f.names(fixture::kNameKey), "Alice,appended,bob,carol,dave,Eve");
}

TEST_F(Keys, DamagedKeysAreFoundAtOpenAndBuildKeysRepairsThem) {
    const FileDecl& d = fixture::personDecl();
    // The statement the store itself would use; the third case puts it between single quotes in
    // its UPDATE.
    const std::string nameIndex = schema::createIndexSql(d, d.keys[fixture::kNameKey]);
    struct Case {
        const char* what;
        std::string sql;
    };
    // The cases run in turn on one file, so each starts from what the previous buildKeys()
    // repaired. In the third, WHERE 0 makes an index with no entries, and the rewritten schema
    // text then hides that: comparing definitions alone would not find it.
    const Case cases[] = {
        {"an index missing", "DROP INDEX key_NAMEKEY"},
        {"an index of another definition",
         "DROP INDEX key_NAMEKEY; CREATE INDEX key_NAMEKEY ON records (\"NAME\", \"CITY\", pointer)"},
        {"an index of the right definition that lost its entries",
         // Built empty, then its definition rewritten behind SQLite's back.
         "DROP INDEX key_NAMEKEY; CREATE INDEX key_NAMEKEY ON records (\"NAME\" COLLATE NOCASE, \"CITY\" "
         "COLLATE NOCASE, pointer) WHERE 0; PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = '" +
             nameIndex + "' WHERE name = 'key_NAMEKEY'; PRAGMA writable_schema = OFF"},
        {"the bulk-load mark", "UPDATE meta SET value = '1' WHERE name = 'keys_stale'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // raw() closes its connection before the file is opened, so the open meets the damage as
        // already stored.
        raw(path, c.sql);
        PeopleFile f(path);
        EXPECT_EQ(f.file.open(), kRebuildKey);
        EXPECT_EQ(f.file.buildKeys(), 0);
        EXPECT_EQ(f.file.open(), 0);
        EXPECT_EQ(f.names(fixture::kNameKey), "Alice,bob,carol,dave,Eve");
    }
}

TEST_F(Keys, ExtraIndexesOfAnotherProgramDoNotCount) {
    raw(path, "CREATE INDEX someone_elses ON records (\"NOTE\")");
    PeopleFile f(path);
    EXPECT_EQ(f.file.open(), 0);
}

}  // namespace
}  // namespace quillery::records
