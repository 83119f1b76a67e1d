// errno to error code, for the comma-delimited reader and writer.
#include "exchange/file_error.h"

#include <cerrno>
#include <cstring>

#include "platform/records/error.h"

namespace quillery::exchange {

int setFileError(int err, const char* what, const std::string& path) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            records::setError(records::kFileNotFound);
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            records::setError(records::kAccessDenied);
            break;
        default:
            records::setFileSystemError(std::to_string(err),
                                        std::string(what) + " " + path + ": " + std::strerror(err));
    }
    return records::errorCode();
}

}  // namespace quillery::exchange
