// Running a piece of a test in a child process: to give it a file size limit (a write beyond it fails
// as on a full disk), or to kill it at a chosen moment.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillery::testing {

// Runs `body` (returning an int) in a child process; its exit status, or -1 if it did not exit.
template <class Body>
int inChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Files this process writes may grow to `bytes`; a write beyond fails with EFBIG instead of killing
// the process, as a write to a full disk fails.
inline void limitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace quillery::testing
