// Printing through Qt's printer, which hands the job to CUPS; the paper of the printer or of the
// system.
#include "platform/reporting/printer_output.h"

#include <langinfo.h>
#include <locale.h>

#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cctype>
#include <cstdint>
#include <fstream>

#include "platform/reporting/print_server.h"

namespace quillery::reporting {

namespace {

// A known paper at its defined size (a printer may give A4 in whole points, a hair off).
PaperSize paperOf(const QPageSize& size) {
    if (!size.isValid()) return {};
    const QSizeF inches = size.id() != QPageSize::Custom ? QPageSize::size(size.id(), QPageSize::Inch)
                                                         : size.size(QPageSize::Inch);
    // Adding 0.5 before the cut rounds to the nearest thousandth: 8269.9999 becomes 8270, not
    // 8269.
    return {static_cast<int>(inches.width() * 1000 + 0.5), static_cast<int>(inches.height() * 1000 + 0.5)};
}

// LC_PAPER of the environment (glibc gives its sheet in millimetres), matched to a known paper.
std::optional<PaperSize> localePaper() {
    // The empty name takes the locale from the environment; a separate locale object leaves the
    // program's own locale as it is.
    locale_t paper = ::newlocale(LC_PAPER_MASK, "", nullptr);
    if (!paper) return std::nullopt;
    const auto mm = [paper](nl_item item) {
        // For the paper items glibc returns the number itself in the pointer, so it is converted
        // and must not be read as a string.
        return static_cast<int>(reinterpret_cast<intptr_t>(::nl_langinfo_l(item, paper)));
    };
    const int width = mm(_NL_PAPER_WIDTH), height = mm(_NL_PAPER_HEIGHT);
    ::freelocale(paper);
    if (width <= 0 || height <= 0) return std::nullopt;
    // QPageSize matches near sizes to a standard one: 210 x 297 mm becomes A4, and paperOf() then
    // gives A4's defined size. A sheet that matches none stays custom at its own millimetres.
    const PaperSize p = paperOf(QPageSize(QSizeF(width, height), QPageSize::Millimeter));
    if (p.widthMils <= 0 || p.heightMils <= 0) return std::nullopt;
    return p;
}

}  // namespace

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName().toStdString(); }

std::optional<PaperSize> paperByName(std::string_view name) {
    std::string n(name);
    // The cast keeps bytes above 127 from reaching tolower() as negative numbers, which it does
    // not allow.
    for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        const char* name;
        QPageSize::PageSizeId id;
    };
    // Three names share Tabloid, the upright 11 x 17 inch sheet, so "ledger" does not turn the
    // page on its side.
    static const Named kPapers[] = {
        {"a3", QPageSize::A3},
        {"a4", QPageSize::A4},
        {"a5", QPageSize::A5},
        {"b5", QPageSize::B5},
        {"letter", QPageSize::Letter},
        {"legal", QPageSize::Legal},
        {"executive", QPageSize::Executive},
        {"tabloid", QPageSize::Tabloid},
        {"ledger", QPageSize::Tabloid},
        {"11x17", QPageSize::Tabloid},
    };
    // The whole name has to match; blanks around it are the caller's to remove, as systemPaper()
    // does.
    for (const Named& p : kPapers)
        if (n == p.name) return paperOf(QPageSize(p.id));
    return std::nullopt;
}

PaperSize systemPaper(const std::string& papersizeFile) {
    std::ifstream in(papersizeFile);
    std::string word;
    for (std::string line; std::getline(in, line);) {
        // The carriage return counts as blank, so a file with CRLF line ends gives "a4" and not
        // "a4\r".
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        // In "  a4 x" the word starts at 2 and ends at 4, so two characters are taken. With
        // nothing after the word the search gives npos, and substr() cuts the huge length to the
        // rest of the line.
        word = line.substr(start, line.find_first_of(" \t\r", start) - start);
        break;
    }
    // A missing file leaves `word` empty, which matches no paper; that and an unknown name both go
    // on to the locale.
    if (std::optional<PaperSize> named = paperByName(word)) return *named;
    if (std::optional<PaperSize> fromLocale = localePaper()) return *fromLocale;
    return kLetter;
}

PaperSize defaultPaper() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return systemPaper();
    const PaperSize paper = paperOf(printer.defaultPageSize());
    // A printer that reports no valid page size is treated like no printer at all.
    return paper.widthMils > 0 && paper.heightMils > 0 ? paper : systemPaper();
}

PrintJob::PrintJob(const PageSet& pages, int firstPage, bool rangeChosen, const std::string& jobName,
                   PdfInfo info)
    : m_pages(pages), m_first(firstPage < 1 ? 1 : firstPage), m_info(std::move(info)) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    m_hasPrinter = !printer.isNull();
    // A QPrinter is made even without a printer, so that printer() has an object to refer to;
    // m_hasPrinter is what stops print().
    m_printer = m_hasPrinter ? std::make_unique<QPrinter>(printer, QPrinter::HighResolution)
                             : std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setDocName(QString::fromStdString(jobName));
    m_printer->setCreator(QString::fromStdString(m_info.creator));
    // Full page mode measures from the corner of the sheet rather than of the printable area, as
    // the page pictures do. It is set before the zero margins, which a printer's minimum margins
    // could otherwise rule out.
    m_printer->setFullPage(true);
    const PaperSize paper = pages.paper();
    m_printer->setPageSize(
        QPageSize(QSizeF(paper.widthMils / 1000.0, paper.heightMils / 1000.0), QPageSize::Inch));
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    m_printer->setCopyCount(1);
    // Three pages starting at report page 5 give the bounds 5 to 7. They are set even when the
    // whole report prints, so print() looks at the range mode before it uses them.
    m_printer->setFromTo(m_first, lastPage());
    m_printer->setPrintRange(rangeChosen ? QPrinter::PageRange : QPrinter::AllPages);
}

PrintJob::~PrintJob() = default;

// Works out the entries first, then either writes a PDF file or checks the printer, replays the
// pages and asks how the hand-over went. The checks before the replay give a clear reason while
// nothing has been sent yet.
PrintResult PrintJob::print() {
    if (!m_hasPrinter) return {PrintResult::NoPrinter, "There is no printer on this desktop"};
    // The entries of the set that the printer's range names, in its order.
    std::vector<int> entries;
    const QPageRanges ranges = m_printer->pageRanges();
    if (m_printer->printRange() != QPrinter::PageRange || ranges.isEmpty()) {
        for (int p = 1; p <= m_pages.count(); ++p) entries.push_back(p);
    } else {
        // Ranges are in report page numbers, entries count from 1 within the set: with m_first 5,
        // the range 6-7 becomes entries 2 and 3.
        for (const QPageRanges::Range& r : ranges.toRangeList())
            for (int page = r.from; page <= r.to; ++page) entries.push_back(page - m_first + 1);
    }
    // Writing a file involves no print queue, so this branch returns before the printer's state is
    // asked.
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        const std::string file = m_printer->outputFileName().toStdString();
        OutputResult r = writePdf(m_pages, entries, file, m_info);
        if (!r.ok) return {PrintResult::Failed, r.message};
        return {};
    }
    const std::string name = m_printer->printerName().toStdString();
    // Looked up again by name, because the print dialog may have chosen another printer since the
    // constructor ran.
    if (QPrinterInfo::printerInfo(m_printer->printerName()).state() == QPrinter::Error)
        return {PrintResult::Failed, "The printer " + name + " is not ready"};
    if (!printerAcceptsJobs(name))
        return {PrintResult::Failed, "The printer " + name + " is not taking jobs"};
    if (!m_printer->isValid()) return {PrintResult::Failed, "The printer " + name + " can't be used"};
    OutputResult r = replayPages(m_pages, entries, *m_printer);
    if (!r.ok) return {PrintResult::Failed, r.message};
    // Qt hands the job to the server without saying whether it arrived; the server's answer to
    // that request, the last one made on this thread, says.
    if (m_printer->printerState() == QPrinter::Error || m_printer->printerState() == QPrinter::Aborted)
        return {PrintResult::Failed, "The printer " + name + " did not take the report"};
    // CUPS keeps one status per thread and each request replaces it, so no other request may come
    // between the replay and this call.
    if (std::string why = lastRequestProblem(); !why.empty())
        return {PrintResult::Failed, "The printer " + name + " did not take the report (" + why + ")"};
    return {};
}

}  // namespace quillery::reporting
