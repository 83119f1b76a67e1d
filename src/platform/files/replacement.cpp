// Claiming a target by its kind and owner, building its successor beside it with its permissions,
// and the one rename that replaces it.
#include "platform/files/replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files/file_io.h"
#include "platform/files/system_error_text.h"

namespace quillery::files {

namespace {

using Kind = ReplaceResult::Kind;

constexpr const char* kTempMark = ".new-";
// SQLite's reserved-lock byte: held by every connection that is writing the file.
constexpr off_t kReservedByte = off_t(0x40000000) + 1;
// How long the roll-back of a dead writer's journal waits for a reader of the old file.
constexpr int kRollBackWaitMs = 1000;

ReplaceResult failure(Kind kind, std::string message, int err = 0) { return {kind, err, std::move(message)}; }

ReplaceResult systemFailure(const char* what, const std::string& path, int err) {
    ReplaceResult r =
        failure(Kind::Failed, std::string(what) + " " + path + ": " + files::systemErrorText(err), err);
    r.form = std::string(what) + " %1";
    r.path = path;
    return r;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames `from` to `to` only if `to` does not exist. EEXIST when it does.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a second name, then the first one goes.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // no step of the file's own: the rename has happened whatever this says
    ::close(fd);
}

// Keeps every SQLite connection, of any process, from starting to write the file open at `fd`: a
// lock on SQLite's own reserved-lock byte, held until `fd` is closed. False when a connection is
// writing the file right now.
bool lockOutWriters(int fd) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kReservedByte;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Lets SQLite play a dead writer's journal back into `path`: it does so on the first read of a
// connection that may write, when no live connection is writing the file.
void rollBackThroughSqlite(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, kRollBackWaitMs);
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

// A journal SQLite would play back: it has a header that is not zeroed.
bool journalIsHot(const std::string& journal) {
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno != ENOENT;
    unsigned char head[8] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n <= 0) return n < 0;
    for (ssize_t i = 0; i < n; ++i)
        if (head[i] != 0) return true;
    return false;
}

// Whether a link at `link` may be written through by the rules; on success `real` is the file it
// names (which may not exist yet, in a folder that does).
ReplaceResult checkLink(const std::string& link, const struct stat& linkStat, const ReplaceRules& rules,
                        std::string& real) {
    char to[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), to, sizeof to - 1);
    const std::string named = n > 0 ? std::string(to, size_t(n)) : std::string("?");
    const std::string what = link + " is a link to " + named;
    if (rules.links == Links::Refuse) return failure(Kind::Refused, what);
    const uid_t me = ::geteuid();
    if (linkStat.st_uid != me) return failure(Kind::Refused, what + ", made by another user");
    char resolved[PATH_MAX];
    if (!::realpath(link.c_str(), resolved)) {
        if (errno == ENOENT) return failure(Kind::Refused, what + ", which does not exist");
        return systemFailure("Cannot follow", link, errno);
    }
    real = resolved;
    struct stat st;
    if (::stat(real.c_str(), &st) != 0) return systemFailure("Cannot look at", real, errno);
    if (st.st_uid != me) return failure(Kind::Refused, what + ", a file of another user");
    struct stat folder;
    if (::stat(folderOf(real).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && folder.st_uid != me)
        return failure(Kind::Refused, what + ", in a shared folder of another user");
    return {};
}

// The checks of claim(): `real` becomes the file to replace (a link followed), `st` its state when
// it exists (`existed`).
ReplaceResult checkAt(const std::string& target, const ReplaceRules& rules, std::string& real, bool& existed,
                      struct stat& st) {
    real = target;
    existed = false;
    if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        if (ReplaceResult r = checkLink(target, st, rules, real); !r.ok()) return r;
    if (::stat(real.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return failure(Kind::NotAFile, real + " is not a file (a folder, a pipe or a device)");
        existed = true;
    } else if (errno != ENOENT) {
        return systemFailure("Cannot look at", real, errno);
    }
    return {};
}

// A copy of `target` as older versions made it (ReplaceRules::olderCopies).
bool isOlderCopy(const std::string& target, const std::string& name) {
    const std::string prefix = "." + fileNameOf(target) + ".";
    return name.compare(0, prefix.size(), prefix) == 0 &&
           isOlderVersionsTail(std::string_view(name).substr(prefix.size()));
}

// Files that tempBeside() named for `target`, and with `olderCopies` older versions' copies of it,
// left by a replacement that was killed: their process is provably dead. A file whose process may
// still live is left alone.
void removeLeftovers(const std::string& target, bool olderCopies) {
    DIR* dir = ::opendir(folderOf(target).c_str());
    if (!dir) return;
    const std::string folder = folderOf(target) + "/";
    while (const dirent* e = ::readdir(dir)) {
        const long pid = tempOwner(target, e->d_name);
        if (pid == 0 && !(olderCopies && isOlderCopy(target, e->d_name))) continue;
        if (leftoverIsDead(folder + e->d_name, pid)) ::unlink((folder + e->d_name).c_str());
    }
    ::closedir(dir);
}

// When the process `pid` started, in seconds since the epoch; 0 when it cannot be told.
long startOf(long pid) {
    static const long boot = [] {
        const int fd = ::open("/proc/stat", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return 0L;
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
        ::close(fd);
        const size_t at = text.find("\nbtime ");
        return at == std::string::npos ? 0L : std::strtol(text.c_str() + at + 7, nullptr, 10);
    }();
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || boot == 0) {
        if (fd >= 0) ::close(fd);
        return 0;
    }
    char buf[1024];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return 0;
    buf[n] = 0;
    // The fields after the name in parentheses (which may hold anything): the start time is the
    // twentieth, in clock ticks since the machine started.
    const char* p = std::strrchr(buf, ')');
    if (!p) return 0;
    for (int field = 0; field < 20 && p; ++field) p = std::strchr(p + 1, ' ');
    if (!p) return 0;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    return ticks > 0 ? boot + std::strtol(p + 1, nullptr, 10) / ticks : 0;
}

// Whether the live process `pid` started after `changed` (seconds since the epoch), so that it cannot
// have made a thing last changed then. The boot time is known to the second only: a margin of two.
bool startedAfter(long pid, long changed) {
    const long start = startOf(pid);
    return start > 0 && start > changed + 2;
}

// Whether a live process of this user, other than this one, runs one of the program's executables and
// started by `changed`; also when the processes cannot be listed.
bool programRanBy(long changed) {
    DIR* proc = ::opendir("/proc");
    if (!proc) return true;
    bool found = false;
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != 0 || pid == long(::getpid())) continue;
        struct stat st;
        const std::string dir = std::string("/proc/") + e->d_name;
        if (::stat(dir.c_str(), &st) != 0 || st.st_uid != ::getuid()) continue;
        char name[32] = {};
        const int fd = ::open((dir + "/comm").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        const ssize_t n = ::read(fd, name, sizeof name - 1);
        ::close(fd);
        if (n <= 0 || std::strncmp(name, "quillery", 8) != 0 || processIsGone(pid)) continue;
        if (!startedAfter(pid, changed)) {
            found = true;
            break;
        }
    }
    ::closedir(proc);
    return found;
}

}  // namespace

std::string tempBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

long tempOwner(const std::string& path, const std::string& name) {
    const std::string prefix = fileNameOf(path) + kTempMark;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* digits = name.c_str() + prefix.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    return end != digits && *end == '-' && pid > 0 ? pid : 0;
}

bool processIsGone(long pid) {
    if (pid <= 0) return false;
    if (::kill(pid_t(pid), 0) != 0) return errno == ESRCH;
    // A process that has ended but is not yet reaped (its parent died first, and nothing reaps
    // orphans here) still answers; its state says it is a zombie.
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return false;
    const std::string_view stat(buf, size_t(n));
    const size_t name = stat.rfind(')');  // the name in parentheses may hold anything
    return name != std::string_view::npos && name + 2 < stat.size() && stat[name + 2] == 'Z';
}

bool isOlderVersionsTail(std::string_view tail) {
    return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

bool leftoverIsDead(const std::string& path, long pid) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || st.st_uid != ::getuid() || pid == long(::getpid()) || pid < 0)
        return false;
    const long changed = long(st.st_mtim.tv_sec);
    if (pid > 0) return processIsGone(pid) || startedAfter(pid, changed);
    return !programRanBy(changed);
}

Replacement::~Replacement() { abandon(); }

ReplaceResult checkTarget(const std::string& target, const ReplaceRules& rules) {
    std::string real;
    bool existed = false;
    struct stat st;
    return checkAt(target, rules, real, existed, st);
}

ReplaceResult Replacement::claim(const std::string& target, const ReplaceRules& rules) {
    abandon();
    m_rules = rules;
    struct stat st;
    if (ReplaceResult r = checkAt(target, rules, m_target, m_existed, st); !r.ok()) return r;
    mode_t mode = rules.newMode;
    if (m_existed) {
        m_dev = st.st_dev;
        m_ino = st.st_ino;
        mode = st.st_mode & 07777;
    }
    removeLeftovers(m_target, rules.olderCopies);
    m_temp = tempBeside(m_target);
    // Owner-only until it has the target's permissions exactly (fchmod takes no umask), so that the
    // new file is never open to more users than the old one.
    const int fd =
        ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, m_existed ? 0600 : mode);
    if (fd < 0) return systemFailure("Cannot write a file in", folderOf(m_target), errno);
    m_claimed = true;
    if (m_existed && ::fchmod(fd, mode) != 0) {
        const int err = errno;
        ::close(fd);
        abandon();
        return systemFailure("Cannot keep the permissions of", m_target, err);
    }
    ::close(fd);
    return {};
}

ReplaceResult Replacement::commit() {
    if (!m_claimed) return systemFailure("Cannot replace", m_target, EINVAL);
    auto refuse = [this](ReplaceResult r) {
        abandon();
        return r;
    };
    const std::string journal = m_target + "-journal";
    struct stat st;
    int err = 0;
    if (m_existed) {
        // The name must still be the file claimed.
        if (::stat(m_target.c_str(), &st) != 0 || st.st_dev != m_dev || st.st_ino != m_ino)
            return refuse(failure(Kind::Changed, m_target + " was changed by another program"));
        // Kept open to the rename: its lock keeps SQLite writers out until the new file is in.
        int held = -1;
        if (m_rules.sqliteJournal) {
            // A dead writer's journal restores the old file before anything moves, so that the old
            // file is whole wherever this stops; the journal never meets the new file.
            if (exists(journal)) rollBackThroughSqlite(m_target);
            held = ::open(m_target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (held >= 0 && !lockOutWriters(held)) {
                ::close(held);
                return refuse(failure(Kind::Busy, m_target + " is being written by another program"));
            }
            if (journalIsHot(journal)) {
                if (held >= 0) ::close(held);
                return refuse(failure(Kind::Busy, m_target + " holds an unfinished change of another program "
                                                             "that could not be rolled back"));
            }
            ::unlink(journal.c_str());  // empty or zeroed: nothing in it to play back
        }
        detail::atRename(m_target);
        if (::rename(m_temp.c_str(), m_target.c_str()) != 0) err = errno;
        if (held >= 0) ::close(held);
    } else {
        // No file of this name was there, so a journal beside it has no file to belong to, and would
        // be played into the new one.
        if (m_rules.sqliteJournal && exists(journal) && !exists(m_target)) ::unlink(journal.c_str());
        detail::atRename(m_target);
        err = renameNoReplace(m_temp, m_target);
        if (err == EEXIST)
            return refuse(failure(Kind::Changed, m_target + " was made by another program meanwhile"));
    }
    if (err != 0) return refuse(systemFailure("Cannot replace", m_target, err));
    syncFolderOf(m_target);
    m_claimed = false;
    return {};
}

void Replacement::abandon() {
    if (m_claimed) {
        ::unlink(m_temp.c_str());
        ::unlink((m_temp + "-journal").c_str());
    }
    m_claimed = false;
}

ReplaceResult replaceWhole(const std::string& target, std::string_view bytes, const ReplaceRules& rules) {
    Replacement replacement;
    if (ReplaceResult r = replacement.claim(target, rules); !r.ok()) return r;
    const int fd = ::open(replacement.temp().c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return systemFailure("Cannot write", replacement.target(), errno);
    const char* step = !files::writeAll(fd, bytes) ? "Cannot write"
                       : files::sync(fd) != 0      ? "Cannot flush"
                                                   : nullptr;
    const int err = errno;
    if (::close(fd) != 0 && !step) return systemFailure("Cannot write", replacement.target(), errno);
    if (step) return systemFailure(step, replacement.target(), err);
    return replacement.commit();
}

}  // namespace quillery::files
