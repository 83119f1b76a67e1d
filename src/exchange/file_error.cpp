// errno to error code, for the comma-delimited reader and writer.
#include "exchange/file_error.h"

#include <cerrno>

#include "platform/records/error.h"

namespace quillery::exchange {

// Sorts an errno value into three outcomes: a missing file or folder, refused access (a read-only
// file system counts as that), and everything else, such as the writer's EEXIST, which alone
// passes on the path and `err`.
records::Status fileError(int err, const char* what, const std::string& path) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return records::noted(records::Status::error(records::kFileNotFound));
        case EACCES:
        case EPERM:
        case EROFS:
            return records::noted(records::Status::error(records::kAccessDenied));
        default:
            return records::noted(records::Status::systemError(std::string(what) + " %1", path, err));
    }
}

}  // namespace quillery::exchange
