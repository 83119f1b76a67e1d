// Questions to CUPS through its own library.
#include "platform/reporting/print_server.h"

#include <cups/cups.h>

#include <cstring>

namespace quillery::reporting {

// Asks CUPS about one named printer and about this thread's latest request; a printer it cannot
// find or that does not say counts as accepting, so only an explicit "false" holds a job back.
bool printerAcceptsJobs(const std::string& printer) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
    if (!dest) return true;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
    // `accepting` points into the options of `dest`, so the comparison has to come before this.
    cupsFreeDests(1, dest);
    return !refuses;
}

std::string lastRequestProblem() {
    // The successful IPP statuses end here, so a request that succeeded with remarks is no problem
    // either.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
    const char* why = cupsLastErrorString();
    return why && *why ? why : "the print server refused it";
}

}  // namespace quillery::reporting
