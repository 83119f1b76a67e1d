// A finished report on the desktop's default printer (CUPS), replayed from its page pictures.
#pragma once

#include <string>

#include "platform/reporting/page_set.h"

namespace quillery::reporting {

// What became of a print.
struct [[nodiscard]] PrintResult {
    enum Status {
        Printed,    // the printer took every page
        NoPrinter,  // the desktop has no printer, or no print server answers: nothing was sent
        Failed,     // a printer was there but the job did not reach it; `message` says why
    };
    Status status = Printed;
    std::string message;
};

// The name of the desktop's default printer; empty when there is none (or no server answers).
std::string defaultPrinterName();

// The default printer's paper, the paper reports are laid out on; Letter when there is no printer.
PaperSize defaultPaper();

// Replays pages first..last (1-based, inclusive, clamped to the set) on the default printer as one
// job named `jobName`, on the set's paper, at true size. Never reports Printed for a job that went
// nowhere: a printer that refuses the job, or a replay that fails half-way, is Failed.
PrintResult printOnDefaultPrinter(const PageSet& pages, int first, int last, const std::string& jobName);

}  // namespace quillery::reporting
