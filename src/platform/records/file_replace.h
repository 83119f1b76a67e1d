// Writing a whole file beside its target and moving it over the target at once, so that a file is
// never seen half made.
#pragma once

#include <string>

namespace quillery::records {

// The name of a temporary file beside `path`, for writing a whole file before it replaces `path`.
std::string tempBeside(const std::string& path);
// Moves the finished file `temp` over `dest` and syncs the folder. A journal left beside `dest`
// belongs to the file being replaced and would be played into the new one, so it goes first.
// 0, or 90 with the system's reason (temp is removed then).
int replaceWith(const std::string& temp, const std::string& dest);

}  // namespace quillery::records
