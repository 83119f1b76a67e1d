// quillery-cli report runs in a program of its own, quillery-cli-report, the only part of the batch
// companion that needs the window toolkit and the picture libraries: loading those costs every
// command some 30 ms at start, ten times a lookup by ISBN in 100,000 books. Here quillery-cli finds
// the helper and waits for it, so the command, its output and its exit status stay quillery-cli's.
#include <limits.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"

extern char** environ;

namespace quillery::cli {

namespace {

constexpr const char* kHelper = "quillery-cli-report";

// Beside quillery-cli in the build folder, or in the installation's libexec/quillery.
std::string helperPath() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return kHelper;
    std::string dir(self, size_t(n));
    dir = dir.substr(0, dir.rfind('/'));
    for (const std::string& candidate : {dir + "/" + kHelper, dir + "/../libexec/quillery/" + kHelper,
                                         dir + "/../lib/quillery/" + kHelper}) {
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && (st.st_mode & S_IXUSR)) return candidate;
    }
    return dir + "/" + kHelper;
}

}  // namespace

int runReport(const Args& args) {
    const std::string helper = helperPath();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(helper.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid = 0;
    if (::posix_spawn(&pid, helper.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "quillery-cli: cannot start %s\n", helper.c_str());
        return 1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace quillery::cli
