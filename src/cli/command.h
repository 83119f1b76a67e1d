// One command of quillery-cli as its table in main.cpp lists it: its name, what runs it, and the
// texts of its usage line and of its --help.
#pragma once

#include <cstdio>
#include <span>

#include "cli/commands.h"

namespace quillery::cli {

struct Command {
    const char* name;
    int (*run)(const Args&);   // 0 success, 1 failure, 2 wrong arguments (main prints the usage)
    const char* usage;         // what follows "quillery-cli": "import FILE.csv [--to FILE.qly] [--force]"
    const char* summary = "";  // one line: what the command does
    // Its options, one per line, each the option and what it does separated by a tab:
    // "--force\treplace an existing FILE.qly\n--quiet\tno progress line".
    const char* options = "";
};

// The program's version, from the project's.
const char* version();

// quillery-cli --help: usage, the commands with their summaries, options, exit status.
void printHelp(std::FILE* out, std::span<const Command> commands);
// quillery-cli COMMAND --help: the command's usage line, summary, options and exit status.
void printCommandHelp(std::FILE* out, const Command& command);
// The usage lines after wrong arguments, on standard error, with a pointer to --help. Returns 2.
int usageError(std::span<const Command> commands);
int usageError(const Command& command);

}  // namespace quillery::cli
