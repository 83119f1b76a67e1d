// quillery-cli-qt: the commands of quillery-cli built on Qt, in a program of their own so that the
// others start without loading it (qt_commands.cpp). Takes the command's name and its arguments and
// exits as the command does; quillery-cli prints the usage on status 2.
#include <signal.h>
#include <sys/prctl.h>

#include <string_view>

#include "cli/commands.h"
#include "cli/report_output.h"

int main(int argc, char** argv) {
    using namespace quillery::cli;
    // Killed with quillery-cli, as one program would be: what it leaves goes with the next report.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc < 2) return 2;
    const std::string_view command = argv[1];
    const Args args(argv + 2, argv + argc);
    if (command == "report") return runReportCommand(args);
    if (command == "import") return runMigration(args);
    return 2;
}
