// A writer killed at random moments: every save that returned survives, and the collection always
// opens sound. The saves run in a child process that reports each one through a pipe as soon as it
// has returned; the parent kills it with SIGKILL and then opens the collection itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "catalogue_fixture.h"
#include "platform/dialogs/quiet_dialogs.h"
#include "platform/records/error.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

namespace {

std::string bookTitle(int n, bool edited) { return "Book " + std::to_string(n) + (edited ? "*" : ""); }

void report(int fd, char kind, int n) {
    std::string line = std::string(1, kind) + " " + std::to_string(n) + "\n";
    (void)!write(fd, line.data(), line.size());  // one small write: never torn
}

// The child: adds books numbered from `first` and retitles every third one, forever.
[[noreturn]] void writer(const std::string& path, int first, int fd) {
    RecordingView view;
    dialogs::QuietDialogs dialogs;
    auto cat = std::make_unique<Catalogue>(view, dialogs);
    cat->setCollection(path);
    cat->reloadCollection();
    report(fd, 'R', 0);  // open: the saves start
    CatalogueState& s = cat->state();
    for (int n = first;; ++n) {
        cat->newBook();
        cat->enterField();
        s.book.title = bookTitle(n, false);
        cat->saveBook();
        if (s.book.title.str() == bookTitle(n, false) && s.book.deleted == 0) report(fd, 'C', n);
        if (n % 3 == 0) {
            int row = s.allQueue.find(bookTitle(n, false) + " ()");
            if (row < 0) _exit(3);
            cat->pickEntry(row);
            cat->enterField();
            s.book.title = bookTitle(n, true);
            cat->saveBook();
            if (s.currentRecord.title.str() == bookTitle(n, true)) report(fd, 'E', n);
        }
    }
}

}  // namespace

TEST_F(CatalogueTest, KilledWriterLosesNoReturnedSave) {
    // A kill loses nothing the kernel holds, so memory-backed files test the same all-or-nothing
    // commits while keeping the test quick.
    const ::quillery::testing::TempFolder memory{"crash", ::quillery::testing::TempFolder::Place::Memory};
    dir = memory.path();
    path = dir + "/books.qly";
    writeCollection(path, {});
    std::mt19937 rng(20261220);
    std::uniform_int_distribution<int> pause(0, 20000);  // microseconds
    std::map<int, bool> known;                           // book number -> retitled
    const int kKills = 120;
    std::chrono::microseconds perSave{2000};  // measured as the writer runs
    for (int cycle = 0; cycle < kKills; ++cycle) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writer(path, cycle * 1000, fds[1]);
        }
        close(fds[1]);
        // Every fourth kill comes at a random moment from the start (the opening's purge too);
        // the others once the writer has made a few saves, at a random point of the next one,
        // however fast this machine (or a sanitizer build) runs.
        std::string reports;
        if (cycle % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
        } else {
            const size_t wanted = 1 + rng() % 4;  // the ready line and up to three saves
            std::chrono::steady_clock::time_point ready;
            size_t lines = 0;
            while (lines < wanted) {
                pollfd p{fds[0], POLLIN, 0};
                ASSERT_GT(poll(&p, 1, 10000), 0) << "the writer went quiet";
                char buf[256];
                ssize_t got = read(fds[0], buf, sizeof buf);
                ASSERT_GT(got, 0) << "the writer ended";
                reports.append(buf, size_t(got));
                size_t before = lines;
                lines = size_t(std::count(reports.begin(), reports.end(), '\n'));
                if (before == 0) ready = std::chrono::steady_clock::now();
            }
            if (lines > 1)
                perSave = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - ready) /
                          (lines - 1);
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % uint64_t(perSave.count() + 1)));
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        char buf[4096];
        for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) > 0;) reports.append(buf, size_t(got));
        close(fds[0]);
        std::istringstream lines(reports);
        char kind;
        int n;
        while (lines >> kind >> n)
            if (kind != 'R') known[n] = known[n] || kind == 'E';

        // Open as the window does, and compare with every save that returned.
        cat->file().setName(path);
        int rc = cat->file().open(records::kShareReadWrite).code();
        ASSERT_EQ(rc, 0) << "cycle " << cycle << ": " << records::errorText() << " " << records::fileError();
        cat->setCollection(path);
        cat->reloadCollection();
        std::set<std::string> titles;
        for (int i = 0; i < st().allQueue.size(); ++i) {
            ASSERT_EQ(0, cat->file().get(st().allQueue.at(i).pointer));
            EXPECT_TRUE(titles.insert(st().book.title.str()).second)
                << "listed twice: " << st().book.title.str();
        }
        for (const auto& [num, edited] : known) {
            bool plain = titles.count(bookTitle(num, false)) > 0;
            bool retitled = titles.count(bookTitle(num, true)) > 0;
            EXPECT_TRUE(plain != retitled) << "cycle " << cycle << ": book " << num;
            if (edited) {
                EXPECT_TRUE(retitled) << "cycle " << cycle << ": retitle of " << num << " lost";
            }
        }
        // At most the one save in flight when the writer died is there without its report.
        EXPECT_LE(titles.size(), known.size() + 1) << "cycle " << cycle;
        // What the window lists is all the file holds besides its header, once purged.
        EXPECT_EQ(cat->file().records(), int64_t(st().allQueue.size()) + 1);
        cat->closeCollection();
        for (const std::string& t : titles) {
            int num = std::stoi(t.substr(5));
            known[num] = known[num] || t.back() == '*';
        }
        if (HasFailure()) break;
    }
    std::printf("%zu books saved across the kills\n", known.size());
    EXPECT_GT(known.size(), 50u) << "the writer hardly got to save anything";
}
