// Runs quillery-cli with a pseudo-terminal as its standard output and error, as a user at a
// terminal runs it, and collects what the terminal showed.
#pragma once

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "cli/cli_run.h"

inline CliResult runCliOnTerminal(const std::vector<std::string>& args) {
    std::vector<std::string> argv{QUILLERY_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    CliResult r;
    int master = -1;
    // No echo and no output processing: the terminal shows exactly the bytes written.
    termios raw{};
    ::cfmakeraw(&raw);
    const pid_t pid = ::forkpty(&master, nullptr, &raw, nullptr);
    if (pid < 0) return r;
    if (pid == 0) {
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    std::array<char, 4096> buf{};
    for (;;) {
        const ssize_t n = ::read(master, buf.data(), buf.size());
        if (n <= 0) break;  // EIO once the program has ended and the terminal is closed
        r.out.append(buf.data(), size_t(n));
    }
    ::close(master);
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
