// Atomic replacement by temporary file, fsync and rename (POSIX).
#include "platform/profile/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files/replacement.h"
#include "platform/files/system_error_text.h"
#include "platform/text/form_text.h"

namespace quillery::profile {
namespace {

namespace fs = std::filesystem;

}  // namespace

WriteStatus WriteStatus::systemFailure(WriteError error, const std::string& form, std::string path, int err) {
    std::string message = text::fillForm(form, {path});
    if (err != 0) message += ": " + files::systemErrorText(err);
    WriteStatus s(error, std::move(message));
    s.m_form = form;
    s.m_path = std::move(path);
    s.m_err = err;
    return s;
}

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
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec)
            return WriteStatus::systemFailure(WriteError::WriteFailed, "Cannot create the folder %1",
                                              dir.string(), ec.value());
    }
    // The settings are the user's own: a link to them (a folder of settings kept elsewhere) is
    // followed, and a new file is readable by its owner only. Older versions wrote them through
    // copies of their own naming.
    const files::ReplaceRules rules{files::Links::FollowOwn, false, 0600, true};
    if (files::ReplaceResult r = files::replaceWhole(path, contents, rules); !r.ok())
        return r.form.empty() ? WriteStatus::failure(WriteError::WriteFailed, r.message)
                              : WriteStatus::systemFailure(WriteError::WriteFailed, r.form, r.path, r.err);
    return WriteStatus::success();
}

}  // namespace quillery::profile
