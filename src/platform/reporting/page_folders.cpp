// Page folders of dead processes, and of this one when a signal ends it.
#include "platform/reporting/page_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files/replacement.h"

namespace quillery::reporting {

namespace {

constexpr int kWatched = 16;
std::atomic<const char*> g_watched[kWatched];

// Removes the names in the open folder `fd`. Removing names while reading them may hide others, so
// it reads again from the start until a pass removes nothing.
void removeNamesIn(int fd) {
    alignas(8) char buf[4096];
    for (bool removed = true; removed;) {
        removed = false;
        ::lseek(fd, 0, SEEK_SET);
        long n;
        while ((n = ::syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0) {
            for (long at = 0; at < n;) {
                const auto* e = reinterpret_cast<const dirent64*>(buf + at);
                at += e->d_reclen;
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    removed = ::unlinkat(fd, e->d_name, 0) == 0 || removed;
            }
        }
    }
}

// Removes the flat folder `folder` and its files, with system calls only: safe in a signal
// handler. Another thread of the process may be adding a page meanwhile; once the folder is gone
// its next page fails.
void removeFlatFolder(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    for (int round = 0; round < 1000; ++round) {
        removeNamesIn(fd);
        if (::rmdir(folder) == 0 || errno != ENOTEMPTY) break;
    }
    ::close(fd);
}

sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signo : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, signo);
    return set;
}

void onTermination(int signo) {
    for (auto& slot : g_watched)
        if (const char* folder = slot.load()) removeFlatFolder(folder);
    ::signal(signo, SIG_DFL);
    ::raise(signo);
}

}  // namespace

void removeDeadPageFolders() {
    const std::string temp = QDir::tempPath().toStdString();
    DIR* dir = ::opendir(temp.c_str());
    if (!dir) return;
    const size_t mark = std::strlen(kPageFolderMark);
    while (const dirent* e = ::readdir(dir)) {
        if (std::strncmp(e->d_name, kPageFolderMark, mark) != 0) continue;
        const char* rest = e->d_name + mark;
        char* end = nullptr;
        long pid = std::strtol(rest, &end, 10);
        if (end == rest || *end != '-') {
            // Older versions named the folder by six letters or digits alone, without a process id.
            if (!files::isOlderVersionsTail(rest)) continue;
            pid = 0;
        }
        const std::string folder = temp + "/" + e->d_name;
        if (files::leftoverIsDead(folder, pid)) QDir(QString::fromStdString(folder)).removeRecursively();
    }
    ::closedir(dir);
}

void watchPageFolder(const char* folder) {
    for (auto& slot : g_watched) {
        const char* none = nullptr;
        if (slot.compare_exchange_strong(none, folder)) return;
    }
}

void unwatchPageFolder(const char* folder) {
    for (auto& slot : g_watched) {
        const char* mine = folder;
        if (slot.compare_exchange_strong(mine, nullptr)) return;
    }
}

TerminationHeld::TerminationHeld() {
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, &m_before);
}

TerminationHeld::~TerminationHeld() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }

void removePageFoldersOnTermination() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = onTermination;
    sa.sa_mask = terminationSignals();
    for (const int signo : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signo, &sa, nullptr);
}

}  // namespace quillery::reporting
