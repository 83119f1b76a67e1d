// Share locks: per process, one descriptor per file (device and inode) with the union of the locks
// its handles need. Lock bytes lie at 2^62 and above, far from SQLite's lock bytes at 1 GiB.
#include "platform/records/share_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include "platform/records/error.h"

namespace quillery::records {
namespace {

constexpr off_t kLockBase = off_t(1) << 62;
// Held (shared) by a process that has the file open with read access, with write access, that
// forbids others to read, that forbids others to write.
enum LockByte { kHasRead, kHasWrite, kDeniesRead, kDeniesWrite, kByteCount };
// Held exclusively for the moment of checking and taking the bytes above, so the two are one step.
constexpr off_t kGuardByte = kLockBase + 16;

struct Entry {
    int fd = -1;
    bool writable = false;
    pid_t pid = 0;
    int handles = 0;
    int count[kByteCount] = {};
};

// Never destroyed, so that a file object that outlives main() can still release its locks.
std::map<std::pair<uint64_t, uint64_t>, Entry>& registry() {
    static auto* r = new std::map<std::pair<uint64_t, uint64_t>, Entry>;
    return *r;
}

bool wantsRead(uint8_t mode) { return (mode & 3) != 1; }
bool wantsWrite(uint8_t mode) { return (mode & 3) != 0; }
bool deniesRead(uint8_t mode) {
    unsigned s = mode & 0x70;
    return s == 0x10 || s == 0x30;
}
bool deniesWrite(uint8_t mode) {
    unsigned s = mode & 0x70;
    return s == 0x10 || s == 0x20;
}

bool needs(uint8_t mode, int b) {
    switch (b) {
        case kHasRead:
            return wantsRead(mode);
        case kHasWrite:
            return wantsWrite(mode);
        case kDeniesRead:
            return deniesRead(mode);
        default:
            return deniesWrite(mode);
    }
}

int lockRange(int fd, short type, off_t start, int cmd) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = 1;
    return fcntl(fd, cmd, &fl);
}

// True when a process other than this one holds a lock on byte b.
bool heldByOthers(int fd, int b) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase + b;
    fl.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

// Whether opening with `mode` conflicts with what other processes hold.
bool conflicts(int fd, uint8_t mode) {
    return (wantsRead(mode) && heldByOthers(fd, kDeniesRead)) ||
           (wantsWrite(mode) && heldByOthers(fd, kDeniesWrite)) ||
           (deniesRead(mode) && heldByOthers(fd, kHasRead)) ||
           (deniesWrite(mode) && heldByOthers(fd, kHasWrite));
}

int openFd(const std::string& path, bool& writable) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

class Guard {
  public:
    Guard(int fd, bool writable) : m_fd(writable ? fd : -1) {
        if (m_fd >= 0)
            while (lockRange(m_fd, F_WRLCK, kGuardByte, F_OFD_SETLKW) != 0 && errno == EINTR) {
            }
    }
    ~Guard() {
        if (m_fd >= 0) lockRange(m_fd, F_UNLCK, kGuardByte, F_OFD_SETLK);
    }

  private:
    int m_fd;
};

}  // namespace

Status ShareLock::acquire(const std::string& path, uint8_t mode) {
    release();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Status::error(kFileNotFound);
        }
        return systemFailure(path, errno);
    }
    auto key = std::make_pair(uint64_t(st.st_dev), uint64_t(st.st_ino));
    Entry& e = registry()[key];
    if (e.fd >= 0 && e.pid != getpid()) e = Entry();  // inherited across fork: not this process's locks
    if (e.fd < 0) {
        bool writable = false;
        int fd = openFd(path, writable);
        if (fd < 0) {
            int err = errno;
            registry().erase(key);
            if (err == EACCES) {
                return Status::error(kAccessDenied);
            }
            return systemFailure(path, err);
        }
        e.fd = fd;
        e.writable = writable;
        e.pid = getpid();
    }
    bool denied = false;
    {
        Guard guard(e.fd, e.writable);
        denied = conflicts(e.fd, mode);
        for (int b = 0; b < kByteCount && !denied; ++b) {
            if (!needs(mode, b)) continue;
            if (e.count[b]++ == 0) lockRange(e.fd, F_RDLCK, kLockBase + b, F_OFD_SETLK);
        }
    }
    if (denied) {
        if (e.handles == 0) {
            ::close(e.fd);
            registry().erase(key);
        }
        return Status::error(kAccessDenied);
    }
    ++e.handles;
    m_held = true;
    m_dev = key.first;
    m_ino = key.second;
    m_mode = mode;
    return Status();
}

void ShareLock::release() {
    if (!m_held) return;
    m_held = false;
    auto it = registry().find({m_dev, m_ino});
    if (it == registry().end() || it->second.pid != getpid()) return;
    Entry& e = it->second;
    for (int b = 0; b < kByteCount; ++b) {
        if (!needs(m_mode, b)) continue;
        if (--e.count[b] == 0) lockRange(e.fd, F_UNLCK, kLockBase + b, F_OFD_SETLK);
    }
    if (--e.handles == 0) {
        // The last handle of this process: its SQLite connection is closed already, so closing this
        // descriptor cannot drop a lock of SQLite's.
        ::close(e.fd);
        registry().erase(it);
    }
}

int ShareLock::fd() const {
    if (!m_held) return -1;
    auto it = registry().find({m_dev, m_ino});
    return it == registry().end() ? -1 : it->second.fd;
}

bool ShareLock::openHere(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    auto it = registry().find({uint64_t(st.st_dev), uint64_t(st.st_ino)});
    return it != registry().end() && it->second.pid == getpid() && it->second.handles > 0;
}

Status ShareLock::checkReplaceable(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return Status();
    if (openHere(path)) {
        return Status::error(kAccessDenied);
    }
    // No handle of this process has the file, so no SQLite connection of ours holds a lock on it that
    // closing this descriptor could drop.
    bool writable = false;
    int fd = openFd(path, writable);
    if (fd < 0) return Status();  // unreadable: replacing it will report what is wrong
    bool held = false;
    for (int b = 0; b < kByteCount; ++b) held = held || heldByOthers(fd, b);
    ::close(fd);
    if (held) {
        return Status::error(kAccessDenied);
    }
    return Status();
}

}  // namespace quillery::records
