// quillery-cli-report: the report command of quillery-cli, in a program of its own because it alone
// loads the window toolkit (report_helper.cpp). Takes the arguments after "report" and exits as the
// command does; quillery-cli prints the usage on status 2.
#include <signal.h>
#include <sys/prctl.h>

#include "cli/report_output.h"

int main(int argc, char** argv) {
    // Killed with quillery-cli, as one program would be: what it leaves goes with the next report.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    return quillery::cli::runReportCommand(quillery::cli::Args(argv + 1, argv + argc));
}
