// Runs quillery-cli as a real process and collects its exit status and output.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

struct CliResult {
    int status = -1;
    std::string out;  // standard output and standard error together
};

inline std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `program` run with `args`, quoted one by one; nothing of them reaches the shell unquoted. `runner`,
// when given, is a command line of the test's own that runs the program (as another user, say).
inline CliResult runProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& runner = {}) {
    std::string cmd = runner + shellQuote(program);
    for (const auto& a : args) cmd += " " + shellQuote(a);
    cmd += " 2>&1";
    CliResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline CliResult runCli(const std::vector<std::string>& args, const std::string& runner = {}) {
    return runProgram(QUILLERY_CLI, args, runner);
}
