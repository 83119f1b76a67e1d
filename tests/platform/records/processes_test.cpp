// The store between processes: share modes, SQLite's own locks, a process killed in a transaction
// and a disk that fills up. The other process is records_helper, a program of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "helper_process.h"
#include "people.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "support/temp_folder.h"

namespace quillery::records {
namespace {

using fixture::HelperProcess;
using fixture::PeopleFile;
using fixture::person;
using quillery::testing::TempFolder;

std::string integrity(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

class Processes : public ::testing::Test {
  protected:
    TempFolder dir;
    std::string path = dir.file("shared.qly");

    void SetUp() override {
        PeopleFile f(path);
        ASSERT_EQ(f.file.create(), 0);
        ASSERT_EQ(f.file.open(), 0);
        ASSERT_EQ(f.add(person("first")), 0);
    }
    int64_t count() {
        PeopleFile f(path);
        if (f.file.open(kReadOnly | kDenyNone) != 0) return -1;
        return f.file.records();
    }
};

TEST_F(Processes, ShareModesDecideWhoMayOpen) {
    struct Case {
        unsigned held, wanted;
        int code;
    };
    const Case cases[] = {
        {0x22, 0x22, kAccessDenied},  // a second writer of the program
        {0x22, 0x40, kNoError},       // a reader that lets others do anything
        {0x22, 0x00, kNoError},
        {0x22, 0x42, kAccessDenied},  // writing, while the holder forbids it
        {0x22, 0x20, kAccessDenied},  // forbidding writes, while the holder writes
        {0x22, 0x12, kAccessDenied},
        {0x40, 0x22, kNoError},       // the program opens a file another program only reads
        {0x40, 0x10, kAccessDenied},  // forbidding everything, while someone reads
        {0x40, 0x32, kAccessDenied},  // forbidding reads, while someone reads
        {0x10, 0x40, kAccessDenied},  // the holder forbids everything
        {0x30, 0x41, kNoError},       // the holder forbids reads; writing only is allowed
        {0x30, 0x40, kAccessDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "held 0x" << c.held << ", wanted 0x" << c.wanted);
        HelperProcess holder(path);
        char cmd[16];
        std::snprintf(cmd, sizeof cmd, "open %x", c.held);
        ASSERT_EQ(holder.code(cmd), 0);
        PeopleFile f(path);
        EXPECT_EQ(f.file.open(uint8_t(c.wanted)), c.code);
        EXPECT_EQ(f.file.isOpen(), c.code == kNoError);
    }
}

TEST_F(Processes, ASecondWriterWritesNothingWhileReadersStillRead) {
    HelperProcess holder(path);
    ASSERT_EQ(holder.code("open 22"), 0);
    ASSERT_EQ(holder.code("add held"), 0);

    PeopleFile second(path);
    EXPECT_EQ(second.file.open(kShareReadWrite), kAccessDenied);
    EXPECT_EQ(errorText(), "Access Denied");
    EXPECT_NE(second.add(person("intruder")), 0);

    PeopleFile reader(path);
    ASSERT_EQ(reader.file.open(kReadOnly | kDenyNone), 0);
    EXPECT_EQ(reader.names(), "first,held");
    ASSERT_EQ(reader.file.close(), 0);

    // No lock outlives its process.
    holder.killNow();
    ASSERT_EQ(second.file.open(kShareReadWrite), 0);
    EXPECT_EQ(second.names(), "first,held");
}

TEST_F(Processes, SqliteLocksSurviveEveryOpenAndCloseOfTheProgram) {
    PeopleFile a(path), b(path), c(path);
    ASSERT_EQ(a.file.open(), 0);
    ASSERT_EQ(b.file.open(), 0);
    ASSERT_EQ(a.file.begin(), 0);
    ASSERT_EQ(a.add(person("pending")), 0);

    HelperProcess probe(path);
    EXPECT_EQ(probe.ask("sqlite"), "0 locked");
    // Close the other handle, open and close a third, copy the file, make and open another file.
    ASSERT_EQ(b.file.close(), 0);
    ASSERT_EQ(c.file.open(kReadOnly | kDenyNone), 0);
    EXPECT_EQ(c.names(), "first");  // the pending record is not seen outside its transaction
    ASSERT_EQ(c.file.close(), 0);
    ASSERT_EQ(c.file.copy(dir.file("copy.qly")), 0);
    PeopleFile other(dir.file("other.qly"));
    ASSERT_EQ(other.file.create(), 0);
    ASSERT_EQ(other.file.open(), 0);
    ASSERT_EQ(other.file.close(), 0);
    PeopleFile failing(path);
    EXPECT_EQ(failing.file.create(), kAccessDenied);
    EXPECT_EQ(probe.ask("sqlite"), "0 locked");

    ASSERT_EQ(a.file.commit(), 0);
    EXPECT_EQ(probe.ask("sqlite"), "0 free");
    EXPECT_EQ(a.names(), "first,pending");
}

TEST_F(Processes, AProcessKilledInATransactionLeavesAllOrNothing) {
    // Killed while its transaction is open: nothing of it is there.
    {
        HelperProcess writer(path);
        ASSERT_EQ(writer.code("open 22"), 0);
        ASSERT_EQ(writer.code("begin"), 0);
        ASSERT_EQ(writer.ask("addmany 3000"), "0 3000");
        writer.killNow();
    }
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(integrity(path), "ok");

    // Killed at some moment of a transaction of 2,000 records: all or nothing, the file sound.
    for (int delayMs : {0, 5, 20, 60, 150}) {
        SCOPED_TRACE(delayMs);
        int64_t before = count();
        HelperProcess writer(path);
        ASSERT_EQ(writer.code("open 22"), 0);
        writer.send("batch 2000");
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        writer.killNow();
        int64_t after = count();
        EXPECT_TRUE(after == before || after == before + 2000) << before << " -> " << after;
        EXPECT_EQ(integrity(path), "ok");
        PeopleFile f(path);
        EXPECT_EQ(f.file.open(), 0);
    }
}

TEST_F(Processes, AReaderAfterACrashFindsTheFileAsBeforeTheTransaction) {
    HelperProcess writer(path);
    ASSERT_EQ(writer.code("open 22"), 0);
    ASSERT_EQ(writer.code("begin"), 0);
    ASSERT_EQ(writer.ask("addmany 500"), "0 500");
    writer.killNow();
    ASSERT_TRUE(std::filesystem::exists(path + "-journal"));

    PeopleFile reader(path);
    ASSERT_EQ(reader.file.open(kReadOnly | kDenyNone), 0);
    EXPECT_EQ(reader.names(), "first");
}

TEST_F(Processes, AFullDiskFailsTheWriteAndLeavesTheFileAsItWas) {
    for (int i = 0; i < 50; ++i) {
        PeopleFile f(path);
        ASSERT_EQ(f.file.open(), 0);
        ASSERT_EQ(f.add(person("more" + std::to_string(i))), 0);
    }
    const auto size = std::filesystem::file_size(path);
    const int64_t before = count();

    // Inside a transaction: the add or the commit fails with SQLite's message; rolled back, all is as before.
    {
        HelperProcess writer(path);
        ASSERT_EQ(writer.code("limit " + std::to_string(size + 16384)), 0);
        ASSERT_EQ(writer.code("open 22"), 0);
        ASSERT_EQ(writer.code("begin"), 0);
        std::string added = writer.ask("addmany 20000");
        std::string failure = std::stoi(added) == 0 ? writer.ask("commit") : added;
        EXPECT_EQ(std::stoi(failure), kFileSystemError) << failure;
        EXPECT_NE(failure.find("disk"), std::string::npos) << failure;  // SQLite's own message
        EXPECT_EQ(writer.code("rollback"), 0);
        EXPECT_EQ(writer.code("rollback"), kLogoutNotActive);
        EXPECT_EQ(writer.ask("count"), "0 " + std::to_string(before));
    }
    EXPECT_EQ(count(), before);
    EXPECT_EQ(integrity(path), "ok");

    // Without a transaction: every add that reported success is there, the failed one is not.
    {
        HelperProcess writer(path);
        ASSERT_EQ(writer.code("limit " + std::to_string(size + 16384)), 0);
        ASSERT_EQ(writer.code("open 22"), 0);
        std::string added = writer.ask("addmany 20000");
        EXPECT_EQ(std::stoi(added), kFileSystemError) << added;
        const int64_t went = std::stoll(added.substr(added.find(' ') + 1));
        EXPECT_GT(went, 0);
        writer.killNow();
        EXPECT_EQ(count(), before + went);
    }
    EXPECT_EQ(integrity(path), "ok");
}

TEST_F(Processes, ABulkLoadStoppedByAFullDiskKeepsWhatWentInWithoutKeys) {
    const auto size = std::filesystem::file_size(path);
    const int64_t before = count();
    int64_t went = 0;
    {
        HelperProcess loader(path);
        ASSERT_EQ(loader.code("limit " + std::to_string(size + 2000000)), 0);
        ASSERT_EQ(loader.code("open 22"), 0);
        std::string added = loader.ask("appendmany 200000");
        ASSERT_EQ(std::stoi(added), kFileSystemError) << added;
        went = std::stoll(added.substr(added.find(' ') + 1));
        ASSERT_GT(went, 10000);
        loader.ask("close");
    }
    EXPECT_EQ(integrity(path), "ok");
    PeopleFile f(path);
    EXPECT_EQ(f.file.open(), kRebuildKey);
    ASSERT_EQ(f.file.buildKeys(), 0);
    ASSERT_EQ(f.file.open(), 0);
    // Appends are committed in groups: at most the group of the failure is lost.
    const int64_t kept = f.file.records() - before;
    EXPECT_LE(kept, went);
    EXPECT_GE(kept, went - 5000);
}

TEST_F(Processes, AnOpenThatMeetsALockReportsItAndRecoverWaitsLonger) {
    HelperProcess writer(path);
    ASSERT_EQ(writer.ask("exclusive 3000"), "0 held");
    PeopleFile f(path);
    EXPECT_EQ(f.file.open(kReadOnly | kDenyNone), kIsLocked);  // after a wait of one second
    EXPECT_EQ(errorText(), "File Is Already Locked");
    f.file.send("Recover=10");
    EXPECT_EQ(f.file.open(kReadOnly | kDenyNone), 0);  // waits for the lock to go
    EXPECT_EQ(f.names(), "first");
}

TEST_F(Processes, BeginWaitsForAnotherWriterAndThenReportsTheLock) {
    // A process that opened the file to read only may still hold SQLite's write lock through another
    // program; here the helper holds a write transaction of its own while the program tries to begin.
    HelperProcess other(path);
    ASSERT_EQ(other.code("open 40"), 0);
    PeopleFile f(path);
    ASSERT_EQ(f.file.open(kReadWrite | kDenyNone), 0);
    ASSERT_EQ(other.code("begin"), 0);  // a read transaction, which has read: does not stop a begin
    ASSERT_EQ(other.ask("count"), "0 1");
    ASSERT_EQ(f.file.begin(1), 0);
    ASSERT_EQ(f.add(person("x")), 0);
    ASSERT_EQ(f.file.commit(), kIsLocked);  // the reader's snapshot keeps the commit out
    EXPECT_TRUE(f.file.inTransaction());
    ASSERT_EQ(other.code("commit"), 0);
    ASSERT_EQ(f.file.commit(), 0);
    EXPECT_EQ(f.names(), "first,x");
}

}  // namespace
}  // namespace quillery::records
