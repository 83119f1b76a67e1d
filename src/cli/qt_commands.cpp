// The commands built on Qt run in a program of their own, quillery-cli-qt: report (the window
// toolkit and the picture libraries) and import --from (Qt Core's XML and JSON readers). Loading
// those costs every command 5 to 30 ms at start, up to ten times a lookup by ISBN in 100,000 books.
// Here quillery-cli finds that program and waits for it, so the command, its output and its exit
// status stay quillery-cli's.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/files/program_part.h"

extern char** environ;

namespace quillery::cli {

namespace {

constexpr const char* kHelper = "quillery-cli-qt";

// The helper while it runs: a signal that ends quillery-cli ends it too (the helper then removes what
// it made), and quillery-cli ends as the helper did.
volatile pid_t g_helper = 0;
constexpr int kEnding[] = {SIGTERM, SIGINT, SIGHUP};

void passOn(int signo) {
    if (g_helper > 0) ::kill(g_helper, signo);
}

}  // namespace

int runQtCommand(const char* command, const Args& args) {
    const std::string helper = files::programPart(kHelper, X_OK);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(helper.c_str()));
    argv.push_back(const_cast<char*>(command));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    struct sigaction sa {};
    sa.sa_handler = passOn;
    sa.sa_flags = SA_RESTART;
    sigset_t ending, before;
    sigemptyset(&ending);
    for (const int signo : kEnding) {
        sigaddset(&ending, signo);
        ::sigaction(signo, &sa, nullptr);
    }
    // Held until the helper's pid is known, so that none is lost; the helper starts with them free.
    ::sigprocmask(SIG_BLOCK, &ending, &before);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setsigmask(&attr, &before);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, helper.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    g_helper = spawned == 0 ? pid : 0;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    if (spawned != 0) {
        std::fprintf(stderr, "quillery-cli: cannot start %s\n", helper.c_str());
        return 1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    g_helper = 0;
    if (WIFSIGNALED(status))
        for (const int signo : kEnding)
            if (WTERMSIG(status) == signo) {
                ::signal(signo, SIG_DFL);
                ::raise(signo);
            }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int runReport(const Args& args) { return runQtCommand("report", args); }

}  // namespace quillery::cli
