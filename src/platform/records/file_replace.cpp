// Whole-file replacement by rename.
#include "platform/records/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/records/error.h"

namespace quillery::records {

std::string tempBeside(const std::string& path) {
    static unsigned counter = 0;
    return path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

namespace {

void syncDirectoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

}  // namespace

int replaceWith(const std::string& temp, const std::string& dest) {
    ::unlink((dest + "-journal").c_str());
    if (::rename(temp.c_str(), dest.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        setFileSystemError(std::to_string(err), dest + ": " + std::strerror(err));
        return kFileSystemError;
    }
    syncDirectoryOf(dest);
    return kNoError;
}

}  // namespace quillery::records
