// Printing through Qt's printer, which hands the job to CUPS.
#include "platform/reporting/printer_output.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/reporting/print_server.h"

namespace quillery::reporting {

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName().toStdString(); }

PaperSize defaultPaper() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return kLetter;
    const QPageSize size = printer.defaultPageSize();
    if (!size.isValid()) return kLetter;
    const QSizeF inches = size.size(QPageSize::Inch);
    const PaperSize paper{static_cast<int>(inches.width() * 1000 + 0.5),
                          static_cast<int>(inches.height() * 1000 + 0.5)};
    return paper.widthMils > 0 && paper.heightMils > 0 ? paper : kLetter;
}

PrintResult printOnDefaultPrinter(const PageSet& pages, int first, int last, const std::string& jobName) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return {PrintResult::NoPrinter, "There is no printer on this desktop"};
    const std::string name = info.printerName().toStdString();
    if (info.state() == QPrinter::Error)
        return {PrintResult::Failed, "The printer " + name + " is not ready"};
    if (!printerAcceptsJobs(name))
        return {PrintResult::Failed, "The printer " + name + " is not taking jobs"};
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(jobName));
    printer.setFullPage(true);
    const PaperSize paper = pages.paper();
    printer.setPageSize(
        QPageSize(QSizeF(paper.widthMils / 1000.0, paper.heightMils / 1000.0), QPageSize::Inch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    if (!printer.isValid()) return {PrintResult::Failed, "The printer " + name + " can't be used"};
    OutputResult r = replayPages(pages, first, last, printer);
    if (!r.ok) return {PrintResult::Failed, r.message};
    // Qt hands the job to the server without saying whether it arrived; the server's answer to
    // that request, the last one made on this thread, says.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return {PrintResult::Failed, "The printer " + name + " did not take the report"};
    if (std::string why = lastRequestProblem(); !why.empty())
        return {PrintResult::Failed, "The printer " + name + " did not take the report (" + why + ")"};
    return {};
}

}  // namespace quillery::reporting
