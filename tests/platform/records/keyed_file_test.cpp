// The keyed-record file on SQLite: creating, opening, reading in physical and key order, writing,
// transactions, and what every operation reports.
#include "platform/records/keyed_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <thread>

#include "people.h"
#include "platform/records/error.h"
#include "support/temp_folder.h"

namespace quillery::records {
namespace {

using fixture::PeopleFile;
using fixture::person;
using fixture::Person;
using quillery::testing::TempFolder;

// Runs one statement on a file through SQLite directly, as another program would.
void rawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

class KeyedFileTest : public ::testing::Test {
  protected:
    TempFolder dir;
    std::string path = dir.file("people.qly");
    PeopleFile f{path};

    void SetUp() override {
        ASSERT_EQ(f.file.create(), 0);
        ASSERT_EQ(f.file.open(), 0);
    }
};

TEST_F(KeyedFileTest, RecordsReadBackByteForByteInPhysicalOrder) {
    ASSERT_EQ(f.add(person("")), 0);  // a cleared first record stays first
    const int32_t header = f.file.pointer();
    ASSERT_EQ(f.add(person("zeta", "Oslo", -7, -12345, 200)), 0);
    Person z = f.rec;
    ASSERT_EQ(f.add(person("alpha", "", 2147483647, 9999999, 1)), 0);
    const int32_t alpha = f.file.pointer();
    EXPECT_GT(alpha, header);

    EXPECT_EQ(f.names(), ",zeta,alpha");
    EXPECT_EQ(f.file.records(), 3);

    f.rec = person("dirty buffer with a long name", "x", 1, 1, 1);
    ASSERT_EQ(f.file.set(), 0);
    ASSERT_EQ(f.file.next(), 0);
    EXPECT_EQ(f.file.pointer(), header);
    EXPECT_EQ(std::string(f.rec.image(), sizeof(Person)), std::string(Person().image(), sizeof(Person)));
    ASSERT_EQ(f.file.next(), 0);
    EXPECT_EQ(std::string(f.rec.image(), sizeof(Person)), std::string(z.image(), sizeof(Person)));
    EXPECT_EQ(f.rec.age, -7);
    EXPECT_EQ(f.rec.score.cents(), -12345);
    EXPECT_EQ(f.rec.flag, 200);
    ASSERT_EQ(f.file.next(), 0);
    EXPECT_EQ(f.file.next(), kRecordNotAvailable);
    EXPECT_EQ(errorCode(), kRecordNotAvailable);

    ASSERT_EQ(f.file.get(alpha), 0);
    EXPECT_EQ(f.rec.name, "alpha");
    EXPECT_EQ(f.rec.age, 2147483647);
    EXPECT_EQ(f.file.get(alpha + 100), kRecordNotAvailable);

    // Reopened, the file holds the same.
    ASSERT_EQ(f.file.close(), 0);
    ASSERT_EQ(f.file.open(), 0);
    EXPECT_EQ(f.names(), ",zeta,alpha");
}

TEST_F(KeyedFileTest, PointersAreNeverReused) {
    ASSERT_EQ(f.add(person("a")), 0);
    ASSERT_EQ(f.add(person("b")), 0);
    const int32_t last = f.file.pointer();
    ASSERT_EQ(f.file.remove(), 0);
    EXPECT_EQ(f.file.remove(), kRecordNotAvailable);  // no current record any more
    EXPECT_EQ(f.file.get(last), kRecordNotAvailable);
    ASSERT_EQ(f.file.close(), 0);
    ASSERT_EQ(f.file.open(), 0);
    ASSERT_EQ(f.add(person("c")), 0);
    EXPECT_GT(f.file.pointer(), last);
}

TEST_F(KeyedFileTest, PutRewritesTheCurrentRecordInPlace) {
    EXPECT_EQ(f.file.put(), kRecordNotAvailable);
    ASSERT_EQ(f.add(person("a", "one")), 0);
    ASSERT_EQ(f.add(person("b", "two")), 0);
    const int32_t b = f.file.pointer();
    ASSERT_EQ(f.file.get(f.file.pointer() - 1), 0);
    f.rec.city = "changed";
    f.rec.flag = 1;
    ASSERT_EQ(f.file.put(), 0);
    ASSERT_EQ(f.file.put(), 0);  // nothing changed: still fine
    EXPECT_EQ(f.names(), "a,b");
    ASSERT_EQ(f.file.get(b - 1), 0);
    EXPECT_EQ(f.rec.city, "changed");
    EXPECT_EQ(f.rec.flag, 1);
    ASSERT_EQ(f.file.get(b), 0);
    EXPECT_EQ(f.rec.city, "two");
}

// A field's width counts characters: it holds that many of any script, and a longer text that
// another program stored reads as its first characters, never part of one.
TEST_F(KeyedFileTest, TextsHoldTheirWidthInCharactersOfAnyScript) {
    auto times = [](const char* letter, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += letter;
        return s;
    };
    const std::string cyrillic = times("\xd0\x96", 20), books = times("\xf0\x9f\x93\x9a", 12);
    ASSERT_EQ(f.add(person(cyrillic + "\xd0\x96", books)), 0);  // 21 letters: the 21st goes
    const int32_t p = f.file.pointer();
    ASSERT_EQ(f.file.get(p), 0);
    EXPECT_EQ(f.rec.name.str(), cyrillic);
    EXPECT_EQ(f.rec.city.str(), books);  // 12 characters of 4 bytes each: whole
    ASSERT_EQ(f.file.close(), 0);
    rawExec(path, "UPDATE records SET NAME = '" + times("\xe7\x8c\xab", 30) + "', CITY = 'ab" + books + "'");
    ASSERT_EQ(f.file.open(), 0);
    ASSERT_EQ(f.file.get(p), 0);
    EXPECT_EQ(f.rec.name.str(), times("\xe7\x8c\xab", 20));
    EXPECT_EQ(f.rec.city.str(), "ab" + times("\xf0\x9f\x93\x9a", 10));
}

TEST(KeyedFileOpen, ReportsWhatIsWrongWithTheFile) {
    TempFolder dir;
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.file(name);
    };
    // A collection of another layout, and a good one cut short.
    std::string other = dir.file("other.qly");
    {
        FileDecl d = fixture::personDecl();
        d.layoutName = "another-layout";
        Person r;
        KeyedFile k(d, std::span<char>(r.image(), sizeof r));
        k.setName(other);
        ASSERT_EQ(k.create(), 0);
    }
    std::string good = dir.file("good.qly");
    {
        PeopleFile g(good);
        ASSERT_EQ(g.file.create(), 0);
        ASSERT_EQ(g.file.open(), 0);
        for (int i = 0; i < 300; ++i) ASSERT_EQ(g.add(person("name " + std::to_string(i))), 0);
    }
    std::string truncated = dir.file("truncated.qly");
    std::filesystem::copy_file(good, truncated);
    std::filesystem::resize_file(truncated, std::filesystem::file_size(truncated) / 2);
    // A header whose page size is none SQLite writes (0 would be a division by zero).
    auto withPageSize = [&](const char* name, unsigned size) {
        std::string p = dir.file(name);
        std::filesystem::copy_file(good, p);
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(16);
        f.put(char(size >> 8)).put(char(size & 0xff));
        return p;
    };
    const std::string pageSizeZero = withPageSize("page0.qly", 0);
    const std::string pageSizeOdd = withPageSize("page3000.qly", 3000);
    std::string foreign = dir.file("foreign.db");
    rawExec(foreign, "CREATE TABLE t (x); INSERT INTO t VALUES (1)");
    std::string noTable = dir.file("notable.qly");
    rawExec(noTable, "CREATE TABLE meta (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");

    struct Case {
        const char* what;
        std::string path;
        int code;
    };
    const Case cases[] = {
        {"missing", dir.file("missing.qly"), kFileNotFound},
        {"missing folder", dir.file("no/such/folder.qly"), kFileNotFound},
        {"text file", write("text.qly", "Title,Author\nDune,Herbert\n"), kInvalidLayout},
        {"empty file", write("empty.qly", ""), kInvalidLayout},
        {"another SQLite database", foreign, kInvalidLayout},
        {"metadata without records", noTable, kInvalidLayout},
        {"another layout", other, kInvalidLayout},
        {"truncated", truncated, kInvalidLayout},
        {"page size 0", pageSizeZero, kInvalidLayout},
        {"page size not a power of two", pageSizeOdd, kInvalidLayout},
        {"sound", good, kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PeopleFile p(c.path);
        EXPECT_EQ(p.file.open(), c.code);
        EXPECT_EQ(errorCode(), c.code);
        EXPECT_EQ(p.file.isOpen(), c.code == kNoError);
    }
}

TEST_F(KeyedFileTest, OpeningAgainIsReportedAndKeepsTheFileOpen) {
    ASSERT_EQ(f.add(person("kept")), 0);
    EXPECT_EQ(f.file.open(), kAlreadyOpen);
    EXPECT_EQ(errorText(), "File Already Open");
    EXPECT_TRUE(f.file.isOpen());
    EXPECT_EQ(f.names(), "kept");
    EXPECT_EQ(f.file.create(), kAlreadyOpen);
}

TEST_F(KeyedFileTest, TwoObjectsInOneProcessShareTheFile) {
    ASSERT_EQ(f.add(person("one")), 0);
    PeopleFile reader(path);
    ASSERT_EQ(reader.file.open(kReadOnly | kDenyNone), 0);
    EXPECT_EQ(reader.names(), "one");
    ASSERT_EQ(f.add(person("two")), 0);
    EXPECT_EQ(reader.names(), "one,two");
    ASSERT_EQ(reader.file.close(), 0);
    ASSERT_EQ(f.add(person("three")), 0);  // the writer is untouched by the reader's close
    EXPECT_EQ(f.names(), "one,two,three");
}

TEST_F(KeyedFileTest, KeyOrderFoldsCaseKeepsInsertionOrderAndLeavesOutBlankEntries) {
    // NAMEKEY: NAME, CITY, NOCASE, OPT. CASEKEY: NAME, exact, not OPT. AGEKEY: AGE, NAME.
    ASSERT_EQ(f.add(person("")), 0);  // header: no entry in the OPT keys
    ASSERT_EQ(f.add(person("bob", "", 30)), 0);
    ASSERT_EQ(f.add(person("Alice", "b", 5)), 0);
    ASSERT_EQ(f.add(person("alice", "a", -5)), 0);
    ASSERT_EQ(f.add(person("Bob", "", 30)), 0);
    ASSERT_EQ(f.add(person("", "Rome", 0)), 0);  // blank name sorts first where it has an entry
    ASSERT_EQ(f.add(person("alice", "a", 0)), 0);

    struct Case {
        int key;
        const char* names;
    };
    const Case cases[] = {
        {fixture::kNameKey, ",alice,alice,Alice,bob,Bob"},
        {fixture::kCaseKey, ",,Alice,Bob,alice,alice,bob"},
        {fixture::kAgeKey, "alice,alice,Alice,bob,Bob"},  // by age, then name
        {fixture::kUnbuiltKey,
         ",bob,Alice,alice,Bob,,alice"},  // never built: all notes blank, so added order
        {fixture::kScoreKey, ""},         // every score zero: no entries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fixture::personDecl().keys[size_t(c.key)].name);
        EXPECT_EQ(f.names(c.key), c.names);
    }
    EXPECT_NE(f.file.setKey(99), 0);
}

TEST_F(KeyedFileTest, AReadingSurvivesDeletesAddsAndPutsMadeDuringIt) {
    for (const char* n : {"h", "x1", "a", "x2", "x3", "b", "x4"})
        ASSERT_EQ(f.add(person(n, "", 0, 0, n[0] == 'x')), 0);
    // The pass of an opening: delete every flagged record while reading, in one transaction.
    ASSERT_EQ(f.file.begin(), 0);
    ASSERT_EQ(f.file.set(), 0);
    std::string seen;
    bool added = false;
    while (f.file.next() == 0) {
        seen += f.rec.name.str() + ",";
        if (f.rec.flag) {
            ASSERT_EQ(f.file.remove(), 0);
        } else if (f.rec.name == "a" && !added) {
            Person keep = f.rec;
            ASSERT_EQ(f.add(person("late")), 0);  // added during the reading: read at its end
            f.rec = keep;
            added = true;
        }
    }
    ASSERT_EQ(f.file.commit(), 0);
    EXPECT_EQ(seen, "h,x1,a,x2,x3,b,x4,late,");
    EXPECT_EQ(f.names(), "h,a,b,late");

    // In key order: a put that moves the current record behind the reading's position is not met again.
    ASSERT_EQ(f.file.setKey(fixture::kNameKey), 0);
    seen.clear();
    while (f.file.next() == 0) {
        seen += f.rec.name.str() + ",";
        if (f.rec.name == "a") {
            f.rec.name = "zz";
            ASSERT_EQ(f.file.put(), 0);
        } else if (f.rec.name == "b") {
            ASSERT_EQ(f.file.remove(), 0);
        }
    }
    EXPECT_EQ(seen, "a,b,h,late,zz,");
    EXPECT_EQ(f.names(fixture::kNameKey), "h,late,zz");
}

TEST_F(KeyedFileTest, TransactionsAreAllOrNothing) {
    EXPECT_EQ(f.file.commit(), kLogoutNotActive);
    EXPECT_EQ(f.file.rollback(), kLogoutNotActive);
    ASSERT_EQ(f.add(person("before")), 0);
    ASSERT_EQ(f.file.begin(), 0);
    EXPECT_TRUE(f.file.inTransaction());
    EXPECT_EQ(f.file.begin(), kLogoutActive);
    EXPECT_EQ(errorText(), "LOGOUT Already Active");
    ASSERT_EQ(f.add(person("undone")), 0);
    ASSERT_EQ(f.file.rollback(), 0);
    EXPECT_EQ(f.names(), "before");

    ASSERT_EQ(f.file.begin(), 0);
    ASSERT_EQ(f.add(person("kept")), 0);
    ASSERT_EQ(f.file.commit(), 0);
    // A transaction left open when the file closes is given up.
    ASSERT_EQ(f.file.begin(), 0);
    ASSERT_EQ(f.add(person("given up")), 0);
    ASSERT_EQ(f.file.close(), 0);
    ASSERT_EQ(f.file.open(), 0);
    EXPECT_EQ(f.names(), "before,kept");
}

TEST_F(KeyedFileTest, ReadOnlyHandlesRefuseWrites) {
    ASSERT_EQ(f.file.close(), 0);
    ASSERT_EQ(f.file.open(kReadOnly | kDenyNone), 0);
    EXPECT_EQ(f.add(person("no")), kAccessDenied);
    EXPECT_EQ(f.append(person("no")), kAccessDenied);
    EXPECT_EQ(f.file.buildKeys(), kAccessDenied);
    EXPECT_EQ(f.file.begin(), 0);  // a read transaction: a consistent view
    EXPECT_EQ(f.file.commit(), 0);
}

TEST_F(KeyedFileTest, OperationsOnAClosedFileFail) {
    ASSERT_EQ(f.file.close(), 0);
    EXPECT_EQ(f.file.close(), 0);
    EXPECT_EQ(f.file.set(), kFileSystemError);
    EXPECT_EQ(f.file.next(), kFileSystemError);
    EXPECT_EQ(f.add(person("x")), kFileSystemError);
    EXPECT_EQ(f.file.begin(), kFileSystemError);
    EXPECT_FALSE(fileError().empty());
}

TEST_F(KeyedFileTest, CopyMakesASoundFileElsewhere) {
    ASSERT_EQ(f.add(person("a")), 0);
    ASSERT_EQ(f.add(person("b")), 0);
    ASSERT_EQ(f.file.close(), 0);
    const std::string dest = dir.file("copy.qly");
    std::ofstream(dest) << "old contents";
    ASSERT_EQ(f.file.copy(dest), 0);
    PeopleFile c(dest);
    ASSERT_EQ(c.file.open(), 0);
    EXPECT_EQ(c.names(), "a,b");
    EXPECT_EQ(c.names(fixture::kNameKey), "a,b");
    // The copy is on its own.
    ASSERT_EQ(c.add(person("only in the copy")), 0);
    ASSERT_EQ(f.file.open(), 0);
    EXPECT_EQ(f.names(), "a,b");
    PeopleFile missing(dir.file("missing.qly"));
    EXPECT_EQ(missing.file.copy(dir.file("x.qly")), kFileNotFound);
}

TEST_F(KeyedFileTest, CreateReplacesAClosedFileWithAnEmptyOne) {
    ASSERT_EQ(f.add(person("old")), 0);
    ASSERT_EQ(f.file.close(), 0);
    ASSERT_EQ(f.file.create(), 0);
    EXPECT_FALSE(f.file.isOpen());
    ASSERT_EQ(f.file.open(), 0);
    EXPECT_EQ(f.file.records(), 0);
    // A file held open by another handle of the process is not replaced under it.
    PeopleFile other(dir.file("people.qly"));
    EXPECT_EQ(other.file.create(), kAccessDenied);
    PeopleFile bad(dir.file("no/such/folder/x.qly"));
    EXPECT_EQ(bad.file.create(), kFileNotFound);  // the folder is not there
}

// Each thread has its own last error: a failure on a worker thread (as the Find pass runs them)
// neither replaces nor clears the one a window of the main thread is about to show, and the
// worker's own calls report to it alone.
TEST_F(KeyedFileTest, EachThreadHasItsOwnLastError) {
    PeopleFile missing(dir.file("missing.qly"));
    ASSERT_EQ(missing.file.open(), kFileNotFound);
    Status workerFailure, workerAfterSuccess;
    std::thread worker([&] {
        EXPECT_TRUE(lastError().ok()) << "a new thread starts with no error";
        PeopleFile other(path);
        workerFailure = other.file.rollback();  // not open: 90
        EXPECT_EQ(lastError().message(), workerFailure.message());
        ASSERT_EQ(other.file.open(kReadOnly | kDenyNone), 0);
        workerAfterSuccess = lastError();
        (void)other.file.close();  // read only: nothing to lose
    });
    worker.join();
    EXPECT_EQ(workerFailure, kFileSystemError);
    EXPECT_EQ(workerFailure.message(), "the file is not open");
    EXPECT_TRUE(workerAfterSuccess.ok());
    EXPECT_EQ(errorCode(), kFileNotFound);
    EXPECT_EQ(errorText(), "File Not Found");

    // A reading on several threads reports on the calling thread only, with the reading's status.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(f.add(person("reader" + std::to_string(i))), 0);
    ASSERT_EQ(missing.file.open(), kFileNotFound);
    int seen = 0;
    ASSERT_EQ(f.file.readStored(4, false, 1, [&](int, const StoredRecord&) { ++seen; }), 0);
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(lastError().ok());
}

TEST_F(KeyedFileTest, OptionsAreAccepted) {
    for (const char* o : {"Recover=10", "QUICKSCAN=on", "QUICKSCAN=off", "quickscan=ON", "Nonsense", ""}) {
        f.file.send(o);
        EXPECT_EQ(errorCode(), 0) << o;
    }
    EXPECT_EQ(f.add(person("still works")), 0);
}

}  // namespace
}  // namespace quillery::records
