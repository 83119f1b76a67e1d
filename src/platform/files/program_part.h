// The parts of the program that are loaded or started only when they are needed, found from where
// the running program lies: beside it (the build folder), or where the package installs them
// (libexec/quillery, or lib/quillery, beside the bin folder).
#pragma once

#include <string>
#include <string_view>

namespace quillery::files {

// The path of the part `name` that `access(path, mode)` allows (X_OK for a program, R_OK for a
// module), or when none does, the path beside the running program, for the message that names
// what is missing.
std::string programPart(std::string_view name, int mode);

}  // namespace quillery::files
