// The program's writes and syncs, with the faults a test may ask for.
#include "platform/files/file_io.h"

#include <unistd.h>

#include <cerrno>

namespace quillery::files {

ssize_t write(int fd, const void* data, size_t size) {
    if (const int err = detail::fault(detail::Step::Write)) {
        errno = err;
        return -1;
    }
    return ::write(fd, data, size);
}

// Going through the wrapper above lets a test's fault strike a retry or the rest of a short write
// too.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = files::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write is no failure: if 4 of 10 bytes went out, the next pass writes the other
        // 6.
        data.remove_prefix(size_t(n));
    }
    return true;
}

int sync(int fd) {
    if (const int err = detail::fault(detail::Step::Sync)) {
        errno = err;
        return -1;
    }
    return ::fsync(fd);
}

// Asks for the same step as sync(), so a fault set for syncs can hit either.
int dataSync(int fd) {
    if (const int err = detail::fault(detail::Step::Sync)) {
        errno = err;
        return -1;
    }
    return ::fdatasync(fd);
}

}  // namespace quillery::files
