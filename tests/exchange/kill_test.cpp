// Import and export killed at random moments: afterwards the target is the old file, whole, or the
// new one, complete; never a cut or empty one. Each conversion runs in a child process that the test
// kills with SIGKILL somewhere between its start and its end, as a crash or a power cut would stop it
// (a kill loses nothing the kernel holds, so files in memory test the same one-step replacement
// while keeping the test quick).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "exchange/child_process.h"
#include "exchange/collection_support.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/csv_test_support.h"
#include "platform/files/file_faults.h"
#include "support/temp_folder.h"

using namespace quillery;
using quillery::testing::RecordingUi;
using quillery::testing::TempFolder;
using Outcome = exchange::ConversionResult::Outcome;

namespace {

using Clock = std::chrono::steady_clock;

std::string booksCsv(const std::string& prefix, int count) {
    std::string out = quillery::testing::line({});
    for (int i = 1; i <= count; ++i)
        out += quillery::testing::line({{1, "\"" + prefix + " " + std::to_string(i) + "\""},
                                        {7, "\"Author " + std::to_string(i % 50) + "\""},
                                        {34, "\"" + std::string(200, 'n') + "\""}});
    return out;
}

// The titles of a collection in physical order; `openCode` gets the result of opening it.
std::vector<std::string> titlesOf(const std::string& path, int& openCode) {
    std::vector<std::string> titles;
    for (const auto& r : quillery::testing::readCollection(path, &openCode)) titles.push_back(r.title.str());
    return titles;
}

// Runs `convert` in a child process and kills it after `delay` (or lets it end, if it is quicker).
// True when the child was killed before it ended.
template <class Convert>
bool runAndKill(Convert convert, std::chrono::microseconds delay) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        RecordingUi ui;
        ui.replace = true;
        ::_exit(convert(ui).outcome == Outcome::Done ? 0 : 1);
    }
    int status = 0;
    const auto deadline = Clock::now() + delay;
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the conversion failed by itself";
    return WIFSIGNALED(status);
}

// How long one whole conversion takes here, child process included: the shortest of three runs.
template <class Convert>
std::chrono::microseconds durationOf(Convert convert) {
    std::chrono::microseconds shortest = std::chrono::seconds(5);
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        EXPECT_FALSE(runAndKill(convert, std::chrono::seconds(5)));
        shortest =
            std::min(shortest, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
    }
    return shortest;
}

bool noTemporaryFilesIn(const std::string& folder) {
    for (const auto& name : quillery::testing::namesIn(folder))
        if (name.find(".new-") != std::string::npos) return false;
    return true;
}

constexpr int kKills = 60;

// Runs the conversion of source `other` into the target, `convert(other)`, and kills it at a random
// moment, until kKills runs were killed (at most 4 * kKills runs), each time from the source the
// target holds to the other one; the target holds source 0's result at the start. After each run
// `check(attempt, holds, other)` asserts that the target is source `holds`'s result or source
// `other`'s, whole, and sets `holds` to the one it is. Prints and checks the number of kills.
template <class Convert, class Check>
void killAtRandomMoments(std::uint32_t seed, std::chrono::microseconds whole, Convert convert, Check check) {
    std::mt19937 rng(seed);
    int holds = 0;
    int kills = 0;
    int attempts = 0;
    for (int attempt = 0; kills < kKills && attempt < 4 * kKills; ++attempt) {
        ++attempts;
        const int other = 1 - holds;
        const auto delay = std::chrono::microseconds(rng() % uint64_t(whole.count() + 1));
        kills += runAndKill([&](RecordingUi& ui) { return convert(other, ui); }, delay);
        check(attempt, holds, other);
        if (::testing::Test::HasFatalFailure()) return;
    }
    std::printf("%d kills in %d runs; a whole run takes %lld us\n", kills, attempts,
                static_cast<long long>(whole.count()));
    EXPECT_GE(kills, kKills);
}

TEST(KilledConversion, ImportLeavesTheOldCollectionOrTheNewOne) {
    TempFolder dir{"kill", TempFolder::Place::Memory};
    ASSERT_FALSE(dir.path().empty());
    const std::string target = dir.file("library.qly");
    const std::string csv[2] = {dir.file("first.csv"), dir.file("second.csv")};
    quillery::testing::writeFile(csv[0], booksCsv("First", 800));
    quillery::testing::writeFile(csv[1], booksCsv("Second", 1200));
    std::vector<std::string> expected[2];
    for (int i = 0; i < 2; ++i) {
        RecordingUi ui;
        ui.replace = true;
        ASSERT_EQ(exchange::convertFromCsv(csv[i], target, ui).outcome, Outcome::Done);
        int code = -1;
        expected[i] = titlesOf(target, code);
        ASSERT_EQ(code, 0);
    }
    // The collection holds the first file's books after this.
    const auto whole =
        durationOf([&](RecordingUi& ui) { return exchange::convertFromCsv(csv[0], target, ui); });
    killAtRandomMoments(
        20261221, whole,
        [&](int source, RecordingUi& ui) { return exchange::convertFromCsv(csv[source], target, ui); },
        [&](int attempt, int& holds, int other) {
            int code = -1;
            const auto titles = titlesOf(target, code);
            ASSERT_EQ(code, 0) << "attempt " << attempt << ": the collection does not open";
            if (titles == expected[other]) {
                holds = other;
            } else {
                ASSERT_EQ(titles, expected[holds])
                    << "attempt " << attempt << ": neither the old nor the new";
            }
        });
    if (HasFatalFailure()) return;
    // What killed runs left beside the collection goes with the next import.
    RecordingUi ui;
    ui.replace = true;
    ASSERT_EQ(exchange::convertFromCsv(csv[0], target, ui).outcome, Outcome::Done);
    EXPECT_TRUE(noTemporaryFilesIn(dir.path()))
        << ::testing::PrintToString(quillery::testing::namesIn(dir.path()));
}

TEST(KilledConversion, ExportLeavesTheOldFileOrTheNewOne) {
    TempFolder dir{"kill", TempFolder::Place::Memory};
    ASSERT_FALSE(dir.path().empty());
    const std::string target = dir.file("library.CSV");
    const std::string collection[2] = {dir.file("first.qly"), dir.file("second.qly")};
    std::string expected[2];
    for (int i = 0; i < 2; ++i) {
        const std::string csv = dir.file("source" + std::to_string(i) + ".csv");
        quillery::testing::writeFile(csv, booksCsv(i ? "Second" : "First", i ? 2500 : 1500));
        RecordingUi ui;
        ASSERT_EQ(exchange::convertFromCsv(csv, collection[i], ui).outcome, Outcome::Done);
        ui.replace = true;
        ASSERT_EQ(exchange::convertToCsv(collection[i], target, ui).outcome, Outcome::Done);
        expected[i] = quillery::testing::readFile(target);
    }
    // The target holds the first collection's export after this.
    const auto whole =
        durationOf([&](RecordingUi& ui) { return exchange::convertToCsv(collection[0], target, ui); });
    killAtRandomMoments(
        20261222, whole,
        [&](int source, RecordingUi& ui) { return exchange::convertToCsv(collection[source], target, ui); },
        [&](int attempt, int& holds, int other) {
            const std::string now = quillery::testing::readFile(target);
            if (now == expected[other]) {
                holds = other;
            } else {
                ASSERT_TRUE(now == expected[holds])
                    << "attempt " << attempt << ": neither the old file nor the new, " << now.size()
                    << " bytes";
            }
        });
    if (HasFatalFailure()) return;
    RecordingUi ui;
    ui.replace = true;
    ASSERT_EQ(exchange::convertToCsv(collection[0], target, ui).outcome, Outcome::Done);
    EXPECT_TRUE(noTemporaryFilesIn(dir.path()))
        << ::testing::PrintToString(quillery::testing::namesIn(dir.path()));
}

}  // namespace

namespace {

// What SQLite reads in the collection at `path`: "ok" and the titles when its own check passes,
// else the check's first finding.
std::string sqliteReading(const std::string& path, std::vector<std::string>& titles) {
    titles.clear();
    sqlite3* db = nullptr;
    std::string said = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        said = "cannot check";
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            said = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        st = nullptr;
        if (said == "ok" &&
            sqlite3_prepare_v2(db, "SELECT TITLE FROM records ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                titles.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return said;
}

// The collection whose replacement dieAtRename() stops.
std::string g_dieAt;

// Run at the rename of a replacement: at the rename over g_dieAt, the new file beside it must have
// its permissions (else exit 3); then the process dies there, as a crash would stop it.
void dieAtRename(const std::string& target) {
    if (target != g_dieAt) return;  // the new collection made beside it
    struct stat old {
    }, built{};
    bool same = ::stat(target.c_str(), &old) == 0;
    const std::string prefix =
        std::filesystem::path(target).filename().string() + ".new-" + std::to_string(::getpid()) + "-";
    for (const auto& name : quillery::testing::namesIn(std::filesystem::path(target).parent_path()))
        if (name.rfind(prefix, 0) == 0 && name.find("-journal") == std::string::npos)
            same = same &&
                   ::stat((std::filesystem::path(target).parent_path() / name).c_str(), &built) == 0 &&
                   (built.st_mode & 07777) == (old.st_mode & 07777);
    if (!same) ::_exit(3);
    ::raise(SIGKILL);
}

}  // namespace

// Another program's writer died in the middle of a change: the collection file holds half of it and
// its journal the pages to undo it. An import over the collection, killed at its rename, must leave
// the old collection whole: the journal was played back through SQLite before anything moved.
TEST(KilledConversion, ADeadWritersHalfChangeIsUndoneBeforeTheRename) {
    TempFolder dir{"journal"};
    const std::string target = dir.file("library.qly");
    quillery::testing::writeFile(dir.file("old.csv"), booksCsv("Old", 2000));
    quillery::testing::writeFile(dir.file("new.csv"), booksCsv("New", 10));
    RecordingUi first;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("old.csv"), target, first).outcome, Outcome::Done);
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    std::vector<std::string> before, now;
    ASSERT_EQ(sqliteReading(target, before), "ok");

    // The writer changes every title with a cache too small to hold the change, so that SQLite
    // writes changed pages into the file before the commit, and is killed there.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(target.c_str(), &db) != SQLITE_OK) ::_exit(1);
        if (sqlite3_exec(db, "PRAGMA cache_size=4; BEGIN; UPDATE records SET TITLE = 'Half ' || rowid",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            ::_exit(2);
        (void)!::write(ready[1], "r", 1);
        ::pause();
    }
    ::close(ready[1]);
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ASSERT_TRUE(std::filesystem::exists(target + "-journal"));
    // Without its journal the file is damaged or half changed: that is what must never be left.
    std::filesystem::copy_file(target, dir.file("alone.qly"));
    EXPECT_TRUE(sqliteReading(dir.file("alone.qly"), now) != "ok" || now != before);
    std::filesystem::remove(dir.file("alone.qly"));

    const int status = quillery::testing::inChild([&] {
        g_dieAt = target;
        files::atRename(dieAtRename);
        RecordingUi ui;
        ui.replace = true;
        (void)exchange::convertFromCsv(dir.file("new.csv"), target, ui);
        return 4;  // the rename was never reached
    });
    EXPECT_EQ(status, -1) << "3: the new file's permissions differ from the collection's; 4: no rename";
    EXPECT_EQ(sqliteReading(target, now), "ok");
    EXPECT_EQ(now, before);
    EXPECT_FALSE(std::filesystem::exists(target + "-journal"));

    // The next import finds nothing of the killed one and replaces the collection.
    RecordingUi ui;
    ui.replace = true;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("new.csv"), target, ui).outcome, Outcome::Done);
    EXPECT_EQ(sqliteReading(target, now), "ok");
    EXPECT_EQ(now.size(), 11u);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"library.qly", "new.csv", "old.csv"}));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}
