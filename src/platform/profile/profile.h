// Reading and writing one entry of a settings (INI) file by file, section and entry name. Section
// and entry names compare without regard to case; every other line of the file stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/write_status.h"

namespace quillery::profile {

// The value of `entry` in `section` of the file at `file`, blanks around it and enclosing quotation
// marks removed and otherwise raw (the caller cuts it to the width of its variable). Not an error if the
// file, the section or the entry is missing, or if the file cannot be read: the value is then empty.
std::string readEntry(const std::string& file, std::string_view section, std::string_view entry);

// Sets `entry` in `section` of the file at `file` to `value` (see IniDocument::set for where a new
// entry or section goes) and replaces the file atomically (replaceFileAtomically), creating it and
// its folder when missing. Fails, changing nothing, for a name that cannot be written as a line
// (WriteError::BadName), a value holding a line break (BadValue), a file that exists but cannot be
// read (ReadFailed) and a file that cannot be written (WriteFailed). Every value reads back as
// written, blanks at its ends included (see IniDocument::set).
[[nodiscard]] WriteStatus writeEntry(const std::string& file, std::string_view section,
                                     std::string_view entry, std::string_view value);

// One entry to write: section, entry name and value.
struct Setting {
    std::string section;
    std::string entry;
    std::string value;
};

// Writes all of `settings`, in order, as writeEntry would, but with one replacement of the file: either
// every entry is written or, on any failure, none is.
[[nodiscard]] WriteStatus writeEntries(const std::string& file, const std::vector<Setting>& settings);

}  // namespace quillery::profile
