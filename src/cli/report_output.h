// What the report commands share: paper by name, and a report run into a PDF file with the
// program's messages on standard error.
#pragma once

#include <optional>
#include <string>

#include "cli/commands.h"
#include "platform/reporting/page_set.h"
#include "reports/report_definition.h"

namespace quillery::cli {

// letter, legal, tabloid, a3, a4 (any letter case); nullopt for any other name.
std::optional<reporting::PaperSize> paperNamed(std::string name);
// The value of --paper into `paper`; false, after saying which papers there are, for any other name.
bool takePaper(const std::string& name, reporting::PaperSize& paper);

// Where a report command writes, from its options.
struct PdfOutput {
    std::string pdf;     // --pdf: a regular file or a new name
    bool force = false;  // --force: a link of the user's own at `pdf` is written through
    bool quiet = false;  // --quiet: no progress line
};

// Runs `definition` over the collection at `path` (which must exist: a mistyped name never leaves
// a new file behind) and writes its pages to `out.pdf`, which is checked before the run; says which
// pages were written, or why none was; on a terminal a progress line shows the books done, unless
// quiet. Ended by a signal, it leaves no page folder behind. Returns the exit status: 0 written, 1
// not.
int reportToPdf(const reports::ReportDefinition& definition, const std::string& path,
                const reports::Captions& captions, const reports::ReportOptions& options,
                const PdfOutput& out);

// The report command in quillery-cli-qt: report NAME FILE --pdf OUT ..., report --list, report
// custom ...; the exit status as commands.h says.
int runReportCommand(const Args& args);

// report custom FILE --pdf OUT [--fields NAME,...] [--notes] [--sort CAPTION] [--from VALUE]
// [--to VALUE] [--paper SIZE] [--quiet]: the custom report with the choices of its options window.
int runCustomReport(const Args& args);

}  // namespace quillery::cli
