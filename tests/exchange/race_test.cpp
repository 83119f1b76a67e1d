// Two imports into one collection at the same moment, each in its own process: the one that gets the
// target first replaces it, the other fails with the program's message (or, without leave to replace,
// finds the new file there), and every outcome reported matches the file left behind. A writer of
// another program in the middle of a transaction keeps its journal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "exchange/collection_support.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/csv_test_support.h"
#include "support/temp_folder.h"

using namespace quillery;
using quillery::testing::RecordingUi;
using Outcome = exchange::ConversionResult::Outcome;

namespace {

std::string booksCsv(const std::string& prefix, int count) {
    std::string out = quillery::testing::line({});
    for (int i = 1; i <= count; ++i)
        out += quillery::testing::line({{1, "\"" + prefix + " " + std::to_string(i) + "\""}});
    return out;
}

std::vector<std::string> titlesOf(const std::string& path, int& openCode) {
    std::vector<std::string> titles;
    for (const auto& r : quillery::testing::readCollection(path, &openCode)) titles.push_back(r.title.str());
    return titles;
}

// What a racing import told its user.
enum Reported { kDone = 0, kRefused = 1, kKept = 2, kOther = 3 };

// Starts an import in a child process that waits for `go` to close; returns its process id. Its exit
// status is what it reported: done, refused with the program's message naming the target, or kept
// (told that the target exists and not allowed to replace it).
pid_t startImport(const std::string& csv, const std::string& target, bool force, const int go[2],
                  std::chrono::microseconds delay) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(go[1]);
    char c;
    (void)!::read(go[0], &c, 1);
    std::this_thread::sleep_for(delay);
    RecordingUi ui;
    ui.replace = force;
    const auto r = exchange::convertFromCsv(csv, target, ui);
    if (r.outcome == Outcome::Done && ui.messages.empty()) ::_exit(kDone);
    if (r.outcome == Outcome::Cancelled && ui.asked.size() == 1) ::_exit(kKept);
    if (r.outcome == Outcome::Failed && !ui.messages.empty() &&
        ui.messages[0].rfind("Error: Access Denied: " + target + " ", 0) == 0)
        ::_exit(kRefused);
    for (const auto& m : ui.messages) std::fprintf(stderr, "%s\n", m.c_str());
    ::_exit(kOther);
}

int reported(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RacingImports, EveryReportedOutcomeMatchesTheFileLeft) {
    quillery::testing::TempFolder dir;
    const std::string csv[2] = {dir.file("first.csv"), dir.file("second.csv")};
    quillery::testing::writeFile(csv[0], booksCsv("First", 400));
    quillery::testing::writeFile(csv[1], booksCsv("Second", 600));
    const std::string old = dir.file("old.qly");
    std::vector<std::string> expected[2];
    for (int i = 0; i < 2; ++i) {
        RecordingUi ui;
        ASSERT_EQ(exchange::convertFromCsv(csv[i], dir.file("each.qly"), ui).outcome, Outcome::Done);
        int code = -1;
        expected[i] = titlesOf(dir.file("each.qly"), code);
        std::filesystem::remove(dir.file("each.qly"));
    }
    std::mt19937 rng(20261223);
    int tally[3] = {};  // races where both were done, one was refused, one was kept from replacing
    for (int race = 0; race < 40; ++race) {
        const bool force = race % 2 == 0;  // replacing a collection, or making a new one
        const std::string target = dir.file("race" + std::to_string(race) + ".qly");
        if (force) quillery::testing::writeRecords(target, {});
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const auto lag = std::chrono::microseconds(rng() % 30000);
        const pid_t first = startImport(csv[0], target, force, go, {});
        const pid_t second = startImport(csv[1], target, force, go, lag);
        ::close(go[0]);
        ::close(go[1]);  // both start now
        const int said[2] = {reported(first), reported(second)};
        SCOPED_TRACE("race " + std::to_string(race) + ": reported " + std::to_string(said[0]) + " and " +
                     std::to_string(said[1]));
        for (int s : said) ASSERT_TRUE(s == kDone || s == kRefused || s == kKept);
        ASSERT_TRUE(said[0] == kDone || said[1] == kDone) << "neither import made the collection";
        if (!force) {
            EXPECT_FALSE(said[0] == kDone && said[1] == kDone) << "a new collection was replaced unasked";
        } else {
            EXPECT_TRUE(said[0] != kKept && said[1] != kKept);
        }
        int code = -1;
        const auto titles = titlesOf(target, code);
        ASSERT_EQ(code, 0);
        if (said[0] == kDone && said[1] == kDone)
            EXPECT_TRUE(titles == expected[0] || titles == expected[1]);  // one after the other
        else
            EXPECT_EQ(titles, expected[said[0] == kDone ? 0 : 1]);
        ++tally[said[0] == kDone && said[1] == kDone ? 0 : (said[0] == kKept || said[1] == kKept) ? 2 : 1];
        if (HasFailure()) break;
    }
    std::printf("40 races: %d one after the other, %d with one refused, %d with one kept\n", tally[0],
                tally[1], tally[2]);
    for (const auto& name : quillery::testing::namesIn(dir.path()))
        EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
}

// Another program (here the SQLite library itself, in a child process) is writing the collection:
// its journal is live, so the import does not remove it and does not replace the file; once that
// writer commits, the collection holds its change.
TEST(RacingImports, ALiveJournalIsNeverRemoved) {
    quillery::testing::TempFolder dir;
    const std::string target = dir.file("library.qly");
    quillery::testing::writeRecords(target, {});
    quillery::testing::writeFile(dir.file("new.csv"), booksCsv("New", 10));
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(go[1]);
        sqlite3* db = nullptr;
        if (sqlite3_open(target.c_str(), &db) != SQLITE_OK) ::_exit(1);
        if (sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO records (TITLE) VALUES ('Written meanwhile')",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            ::_exit(2);
        (void)!::write(ready[1], "r", 1);
        char c;
        (void)!::read(go[0], &c, 1);
        ::_exit(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 3);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_TRUE(std::filesystem::exists(target + "-journal"));

    RecordingUi ui;
    ui.replace = true;
    const auto r = exchange::convertFromCsv(dir.file("new.csv"), target, ui);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Error: Access Denied: " + target +
                                                         " is open in another program, or another conversion "
                                                         "is writing it",
                                                     target + " is left as it was."}));
    EXPECT_TRUE(std::filesystem::exists(target + "-journal"));
    ::close(go[1]);
    EXPECT_EQ(reported(writer), 0);
    int code = -1;
    EXPECT_EQ(titlesOf(target, code), std::vector<std::string>{"Written meanwhile"});
    EXPECT_EQ(code, 0);
}

// A collection that another program has open is neither exported nor replaced, and the message
// says who holds it.
TEST(RacingImports, ACollectionAnotherProgramHoldsIsNamedWithItsHolder) {
    quillery::testing::TempFolder dir;
    const std::string held = dir.file("held.qly");
    quillery::testing::writeRecords(held, {});
    quillery::testing::writeFile(dir.file("new.csv"), booksCsv("New", 3));
    const std::string before = quillery::testing::readFile(held);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(go[1]);
        store::BookRecord buf;
        records::KeyedFile file(store::bookFileDecl(), std::span<char>(buf.image(), store::kRecordSize));
        file.setName(held);
        if (file.open() != 0) ::_exit(1);
        (void)!::write(ready[1], "r", 1);
        char c;
        (void)!::read(go[0], &c, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);

    RecordingUi out;
    out.replace = true;
    EXPECT_EQ(exchange::convertToCsv(held, dir.file("held.CSV"), out).outcome, Outcome::Failed);
    EXPECT_EQ(out.messages, std::vector<std::string>{"Error: Access Denied: " + held +
                                                     " is open in another program that may change it"});
    RecordingUi in;
    in.replace = true;
    EXPECT_EQ(exchange::convertFromCsv(dir.file("new.csv"), held, in).outcome, Outcome::Failed);
    EXPECT_EQ(in.messages, std::vector<std::string>{"Error: Access Denied: " + held +
                                                    " is open in another program, or another conversion is "
                                                    "writing it"});
    EXPECT_TRUE(in.asked.empty());
    ::close(go[1]);
    EXPECT_EQ(reported(holder), 0);
    EXPECT_EQ(quillery::testing::readFile(held), before);
}

}  // namespace
