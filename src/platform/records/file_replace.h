// Writing a whole file beside its target and moving it over the target at once, so that a file is
// never seen half made. FileReplacement (file_replacement.h) builds on these for the user's files.
#pragma once

#include <string>

#include "platform/records/status.h"

namespace quillery::records {

// The name of a temporary file beside `path`, for writing a whole file before it replaces `path`:
// `path`, ".new-", the process id, "-" and a serial number.
std::string tempBeside(const std::string& path);
// The process id in a name made by tempBeside(`path`), or 0 when `name` (a file name, without
// folder) is not one.
long tempOwner(const std::string& path, const std::string& name);

// Moves the finished file `temp` over `dest` and syncs the folder. A journal left beside `dest` by a
// writer that died belongs to the file being replaced and would be played into the new one, so it
// goes first; a journal that a live connection is writing is never removed (5 then). 0, 5, or 90
// with the system's reason (temp is removed on failure).
[[nodiscard]] Status replaceWith(const std::string& temp, const std::string& dest);

// Keeps every SQLite connection, of any process, from starting to write the file open at `fd`: a
// lock on SQLite's own reserved-lock byte, held until `fd` is closed. False when a connection is
// writing the file right now, so that a journal beside it is live and must not be removed.
bool lockOutWriters(int fd);

// Syncs the folder holding `path`, so that a rename in it is on disk.
void syncFolderOf(const std::string& path);

}  // namespace quillery::records
