/*
 * Finds a part by trying folders relative to the running executable, the program's own folder
 * first.
 */
#include "platform/files/program_part.h"

#include <limits.h>
#include <unistd.h>

namespace quillery::files {

std::string programPart(std::string_view name, int mode) {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return std::string(name);
    std::string dir(self, size_t(n));
    // Keeps the last slash, since folder and name are appended directly: "/usr/bin/quillery"
    // leaves "/usr/bin/".
    dir.resize(dir.rfind('/') + 1);
    const std::string beside = dir + std::string(name);
    for (const char* folder : {"", "../libexec/quillery/", "../lib/quillery/"}) {
        const std::string candidate = dir + folder + std::string(name);
        if (::access(candidate.c_str(), mode) == 0) return candidate;
    }
    return beside;
}

}  // namespace quillery::files
