// Claiming a file, writing its successor beside it, and the one rename that replaces it.
#include "platform/records/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"

namespace quillery::records {

namespace {

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

bool processIsGone(long pid) { return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// Renames `from` to `to` only if `to` does not exist. EEXIST when it does.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a second name, then the first one goes.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

FileReplacement::~FileReplacement() { abandon(); }

Status FileReplacement::claim(const std::string& target) { return noted(claimHere(target)); }

Status FileReplacement::claimHere(const std::string& target) {
    abandon();
    m_target = target;
    m_heldHere = m_appeared = m_existed = false;
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        const auto real = std::filesystem::canonical(target, ec);
        if (!ec) m_target = real.string();
    }
    struct stat st;
    if (::stat(m_target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            return Status::fileSystem("type", m_target + " is not a file (a folder, a pipe or a device)");
        }
        m_heldHere = ShareLock::openHere(m_target);
        if (Status status = ShareLock::checkReplaceable(m_target); !status.ok()) return status;
        // Nobody else may have it while it is being replaced, not even to read it.
        Status status = m_lock.acquire(m_target, kReadWrite | kDenyAll);
        if (status.ok()) {
            m_existed = true;
            m_mode = st.st_mode & 07777;
        } else if (status != kFileNotFound) {
            return status;
        }
    } else if (errno != ENOENT) {
        return systemFailure(m_target, errno);
    }
    removeLeftovers();
    m_temp = tempBeside(m_target);
    m_claimed = true;
    return Status();
}

// Files that tempBeside() named for this target, left by a run that was killed: their process is
// gone and nothing holds them. A file whose process may still live is left alone.
void FileReplacement::removeLeftovers() const {
    DIR* dir = ::opendir(folderOf(m_target).c_str());
    if (!dir) return;
    const std::string folder = folderOf(m_target) + "/";
    while (const dirent* e = ::readdir(dir)) {
        const long pid = tempOwner(m_target, e->d_name);
        if (pid == 0 || pid == long(getpid()) || !processIsGone(pid)) continue;
        const std::string path = folder + e->d_name;
        if (!ShareLock::checkReplaceable(path).ok()) continue;
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

Status FileReplacement::commit() { return noted(commitHere()); }

Status FileReplacement::commitHere() {
    if (!m_claimed) return systemFailure(m_target, EINVAL);
    // Another program has made, changed or removed the target meanwhile: its file stands.
    auto refuse = [this](bool appeared) {
        m_appeared = appeared;
        abandon();
        return Status::error(kAccessDenied);
    };
    const std::string journal = m_target + "-journal";
    struct stat st;
    int err = 0;
    if (m_existed) {
        // The name must still be the file claimed: nothing of ours replaces a held file, but
        // another program may have.
        struct stat held;
        if (::stat(m_target.c_str(), &st) != 0 || ::fstat(m_lock.fd(), &held) != 0 ||
            held.st_ino != st.st_ino || held.st_dev != st.st_dev)
            return refuse(true);
        // A journal of the old file: removed only when its writer has died, or it would be played
        // into the new file.
        if (::stat(journal.c_str(), &st) == 0) {
            if (!lockOutWriters(m_lock.fd())) return refuse(false);
            ::unlink(journal.c_str());
        }
        // The new file keeps the old one's permissions.
        (void)::chmod(m_temp.c_str(), m_mode);
        if (::rename(m_temp.c_str(), m_target.c_str()) != 0) err = errno;
    } else {
        // No file of this name was there, so a journal beside it has no file to belong to.
        if (::stat(journal.c_str(), &st) == 0 && ::stat(m_target.c_str(), &st) != 0)
            ::unlink(journal.c_str());
        err = renameNoReplace(m_temp, m_target);
        if (err == EEXIST) return refuse(true);
    }
    if (err != 0) {
        abandon();
        return systemFailure(m_target, err);
    }
    syncFolderOf(m_target);
    m_claimed = false;
    m_lock.release();
    return Status();
}

void FileReplacement::abandon() {
    if (m_claimed) {
        ::unlink(m_temp.c_str());
        ::unlink((m_temp + "-journal").c_str());
    }
    m_claimed = false;
    m_lock.release();
}

}  // namespace quillery::records
