// The program's licence, as --version of both programs and the About box state it.
#pragma once

namespace quillery::state {

// One line for the About box.
inline constexpr const char* kLicenceLine =
    "Free software under the GNU General Public License, version 3 or later";

// The lines --version prints after the program's name and version.
inline constexpr const char* kLicenceNotice =
    "Copyright 2026 the Quillery developers.\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace quillery::state
