// The printer, and the PDF file when there is no printer.
#include "reports/print_report.h"

#include "platform/reporting/printer_output.h"

namespace quillery::reports {

namespace {

constexpr const char* kCaption = "Print the Report";

bool savePdfInstead(const reporting::PageSet& pages, int first, int last, const std::string& why,
                    dialogs::DialogService& dialogs) {
    const unsigned answer =
        dialogs.message({.text = why + ", so nothing was printed.|Save the report as a PDF file instead?",
                         .caption = kCaption,
                         .icon = dialogs::Icon::Question,
                         .buttons = dialogs::kYes | dialogs::kNo,
                         .defaultButton = dialogs::kYes});
    if (answer != dialogs::kYes) return false;
    const auto path = dialogs.saveFile({.title = "Save the Report as a PDF File",
                                        .filter = "PDF Files|*.pdf|All Files|*.*",
                                        .initial = "report.pdf"});
    if (!path) return false;
    reporting::OutputResult r = reporting::writePdf(pages, first, last, *path);
    if (!r.ok) {
        dialogs.message({.text = r.message, .caption = kCaption, .icon = dialogs::Icon::Exclamation});
        return false;
    }
    return true;
}

}  // namespace

bool printReport(const reporting::PageSet& pages, int first, int last, const std::string& jobName,
                 dialogs::DialogService& dialogs) {
    if (first < 1) first = 1;
    if (last < 1 || last > pages.count()) last = pages.count();
    reporting::PrintResult r = reporting::printOnDefaultPrinter(pages, first, last, jobName);
    if (r.status == reporting::PrintResult::Printed) return true;
    return savePdfInstead(pages, first, last, r.message, dialogs);
}

}  // namespace quillery::reports
