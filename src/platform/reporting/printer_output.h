// A finished report on a printer of the desktop (CUPS), replayed from its page pictures, and the
// paper reports are laid out on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reporting/page_set.h"

class QPrinter;

namespace quillery::reporting {

// What became of a print.
struct [[nodiscard]] PrintResult {
    enum Status {
        Printed,    // the printer took every page (or the file the print dialog named was written)
        NoPrinter,  // the desktop has no printer, or no print server answers: nothing was sent
        Failed,     // a printer was there but the job did not reach it; `message` says why
    };
    Status status = Printed;
    std::string message;
};

// The name of the desktop's default printer; empty when there is none (or no server answers).
std::string defaultPrinterName();

// The paper reports are laid out on: the default printer's; without a printer, the system's
// (systemPaper()).
PaperSize defaultPaper();

// The system's paper when no printer says: the first word of `papersizeFile` (as /etc/papersize
// holds it: "a4", "letter", ...; lines starting with "#" are comments), else the paper of the
// locale's LC_PAPER, else Letter.
PaperSize systemPaper(const std::string& papersizeFile = "/etc/papersize");
// A paper by the name /etc/papersize gives it (any letter case): a3, a4, a5, b5, letter, legal,
// executive, tabloid, ledger, 11x17; nullopt for any other.
std::optional<PaperSize> paperByName(std::string_view name);

// One print of a finished report, on the default printer until the print dialog chooses another.
// The printer starts on the pages' paper, one copy, the job name, and the report's page numbers
// firstPage .. firstPage + pages.count() - 1 as the bounds of its range, the range itself "all"
// unless `rangeChosen` (the pages are a range the user chose before they were made); the
// print dialog (ui::printDialog) may change the printer, copies, range and paper. `pages` must
// outlive the job.
class PrintJob {
  public:
    PrintJob(const PageSet& pages, int firstPage, bool rangeChosen, const std::string& jobName, PdfInfo info);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // False when the desktop has no printer at all (then print() is NoPrinter).
    bool hasPrinter() const { return m_hasPrinter; }
    // The report page numbers the job may print.
    int firstPage() const { return m_first; }
    int lastPage() const { return m_first + m_pages.count() - 1; }
    QPrinter& printer() { return *m_printer; }

    // Sends the pages the printer's range names (report page numbers; all when it names none) as
    // one job, at true size on the printer's paper; copies are made by the print server. When the
    // print dialog chose to print into a file, that file is written as writePdf() writes one.
    // Never reports Printed for a job that went nowhere: a printer that refuses the job, or a
    // replay that fails half-way, is Failed.
    PrintResult print();

  private:
    const PageSet& m_pages;
    int m_first;
    PdfInfo m_info;
    bool m_hasPrinter = false;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace quillery::reporting
