// Printing through Qt's printer, which hands the job to CUPS.
#include "platform/reporting/printer_output.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace quillery::reporting {

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName().toStdString(); }

PaperSize defaultPaper() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return kLetter;
    const QPageSize size = printer.defaultPageSize();
    if (!size.isValid()) return kLetter;
    const QSizeF inches = size.size(QPageSize::Inch);
    const PaperSize paper{static_cast<int>(inches.width() * 1000 + 0.5), static_cast<int>(inches.height() * 1000 + 0.5)};
    return paper.widthMils > 0 && paper.heightMils > 0 ? paper : kLetter;
}

PrintResult printOnDefaultPrinter(const PageSet& pages, int first, int last, const std::string& jobName) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return {PrintResult::NoPrinter, "There is no printer on this desktop"};
    if (info.state() == QPrinter::Error)
        return {PrintResult::Failed, "The printer " + info.printerName().toStdString() + " is not ready"};
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(jobName));
    printer.setFullPage(true);
    const PaperSize paper = pages.paper();
    printer.setPageSize(QPageSize(QSizeF(paper.widthMils / 1000.0, paper.heightMils / 1000.0), QPageSize::Inch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    if (!printer.isValid()) return {PrintResult::Failed, "The printer " + info.printerName().toStdString() + " can't be used"};
    OutputResult r = replayPages(pages, first, last, printer);
    if (!r.ok) return {PrintResult::Failed, r.message};
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return {PrintResult::Failed, "The printer " + info.printerName().toStdString() + " did not take the report"};
    return {};
}

}  // namespace quillery::reporting
