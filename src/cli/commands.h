// The commands of quillery-cli. Each takes the arguments after its name, prints the program's own
// messages (errors on standard error) and returns the exit status: 0 only on success, 1 when it
// failed, 2 for wrong arguments (it then prints nothing: main prints the command's usage).
#pragma once

#include <string>
#include <vector>

namespace quillery::cli {

using Args = std::vector<std::string>;

int runCreate(const Args& args);  // create FILE [--force]
int runCheck(const Args& args);   // check FILE [--repair]
int runExport(const Args& args);  // export FILE.qly [--to FILE.csv] [--force] [--quiet]
int runImport(const Args& args);  // import FILE.csv [--to FILE.qly] [--force] [--quiet]
// import FILE --from FORMAT [--to NEW.qly] [--dry-run] [--force] [--quiet]: in quillery-cli-qt.
int runMigration(const Args& args);
int runList(const Args& args);        // list FILE [--by-author]
int runFind(const Args& args);        // find TEXT FILE [--ignore-case] [--ignore-accents] [--filing ORDER]
int runOwns(const Args& args);        // owns ISBN|TEXT FILE
int runDuplicates(const Args& args);  // duplicates FILE
// report NAME FILE --pdf OUT [--from N] [--to M] [--paper SIZE]; report --list: runs in quillery-cli-qt.
int runReport(const Args& args);

// Runs `command` with `args` in quillery-cli-qt, the commands built on Qt (qt_commands.cpp), and
// returns its exit status: report, and import --from (runMigration there).
int runQtCommand(const char* command, const Args& args);

// Prints each of `keys` on a line of standard output as stored, every byte of it (a key may hold a
// NUL byte that another program wrote).
void printKeys(const std::vector<std::string>& keys);

}  // namespace quillery::cli
