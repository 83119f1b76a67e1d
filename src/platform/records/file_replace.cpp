// Whole-file replacement by rename.
#include "platform/records/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/records/error.h"

namespace quillery::records {

namespace {

// Puts a finished file in the place of another by rename, clearing away the old one's journal
// first. tempBeside() makes the name the new content is written under, and tempOwner() reads the
// process id back out of such a name. When a journal exists, replaceWith() takes the lock of
// lockOutWriters() before removing it, then renames and syncs the folder.
constexpr const char* kTempMark = ".new-";
// SQLite's reserved-lock byte: held by every connection that is writing the file.
constexpr off_t kReservedByte = off_t(0x40000000) + 1;

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string tempBeside(const std::string& path) {
    static unsigned counter = 0;
    return path + kTempMark + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

// For the path "/a/b.db" the name "b.db.new-412-3" gives 412; without the "-" after the digits it
// gives 0.
long tempOwner(const std::string& path, const std::string& name) {
    const std::string prefix = fileNameOf(path) + kTempMark;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* digits = name.c_str() + prefix.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    return end != digits && *end == '-' && pid > 0 ? pid : 0;
}

bool lockOutWriters(int fd) {
    struct flock fl;
    // F_OFD_SETLK demands that l_pid be zero.
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kReservedByte;
    fl.l_len = 1;
    // The lock belongs to the open file description, so closing another descriptor of the same
    // file in this process does not drop it. The call does not wait: a conflicting lock makes it
    // fail at once.
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

void syncFolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

Status replaceWith(const std::string& temp, const std::string& dest) {
    const std::string journal = dest + "-journal";
    // Kept open to the rename: the lock taken through it keeps writers out until the new file is in.
    int destFd = -1;
    struct stat st;
    if (::stat(journal.c_str(), &st) == 0) {
        destFd = ::open(dest.c_str(), O_RDONLY | O_CLOEXEC);
        if (destFd >= 0 && !lockOutWriters(destFd)) {
            ::close(destFd);
            ::unlink(temp.c_str());
            return Status::error(kAccessDenied);
        }
        ::unlink(journal.c_str());
    }
    const int rc = ::rename(temp.c_str(), dest.c_str());
    // Saved at once, since the close and unlink below may change errno.
    const int err = errno;
    if (destFd >= 0) ::close(destFd);
    if (rc != 0) {
        ::unlink(temp.c_str());
        return systemFailure(dest, err);
    }
    syncFolderOf(dest);
    return Status();
}

}  // namespace quillery::records
