// Atomic replacement by temporary file, fsync and rename (POSIX).
#include "platform/profile/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/files/file_io.h"

namespace quillery::profile {
namespace {

namespace fs = std::filesystem;

WriteStatus failed(const std::string& what, const std::string& path, int err) {
    return WriteStatus::failure(WriteError::WriteFailed, what + " " + path + ": " + std::strerror(err));
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, bool& missing) {
    missing = false;
    // Without blocking, so that a FIFO in the file's place cannot hold the program at its open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        missing = errno == ENOENT || errno == ENOTDIR;
        return std::nullopt;
    }
    // Only a regular file of a sensible size is read: a FIFO, a device (a link to /dev/zero) or a
    // folder is no settings file, and would hang the read or fill the memory.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;  // a read error
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (out.size() > static_cast<size_t>(kMaxFileBytes)) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

WriteStatus replaceFileAtomically(const std::string& path, std::string_view contents) {
    fs::path target(path);
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) return failed("Cannot create the folder", dir.string(), ec.value());
    }

    std::string tmp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return failed("Cannot write a file in", dir.string(), errno);
    auto abandon = [&](const char* what) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return failed(what, target.string(), err);
    };
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
        return abandon("Cannot keep the permissions of");
    }
    if (!files::writeAll(fd, contents)) return abandon("Cannot write");
    if (files::sync(fd) != 0) return abandon("Cannot flush");
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return failed("Cannot write", target.string(), err);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return failed("Cannot replace", target.string(), err);
    }
    // The rename itself reaches the disk only with the directory.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return WriteStatus::success();
}

}  // namespace quillery::profile
