// Whole-file reading, and replacing a file so that a crash at any moment leaves either the old or the
// new contents in place, never a mixture or an empty file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/write_status.h"

namespace quillery::profile {

// The largest file readWholeFile() reads: far more than any settings file holds.
inline constexpr long long kMaxFileBytes = 4LL * 1024 * 1024;

// The contents of the file at `path`; nullopt when it cannot be read, with `missing` set when the
// reason is only that it (or its directory) does not exist. Only a regular file is read, and only
// up to kMaxFileBytes: a FIFO, a device, a folder or a larger file is not read (nullopt, not missing),
// and the call never waits for a writer.
std::optional<std::string> readWholeFile(const std::string& path, bool& missing);

// Replaces the file at `path` with `contents` (files::replaceWhole): written beside it, flushed to
// disk, renamed over `path`, the folder flushed. The file keeps its permissions (a new one is
// readable by its owner only); a missing folder is created; a link of the user's own to a file of
// the user's own is followed, so the file it names is replaced. On failure the file beside it is
// removed and the old file is intact.
WriteStatus replaceFileAtomically(const std::string& path, std::string_view contents);

}  // namespace quillery::profile
