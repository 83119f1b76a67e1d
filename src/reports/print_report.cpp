// The print dialog and the printer, and the PDF file beside them.
#include "reports/print_report.h"

#include <cctype>

#include "platform/reporting/printer_output.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/translation.h"

namespace quillery::reports {

namespace {

// Sends a previewed report to a printer or writes it to a PDF file. Printing falls back to the PDF
// offer when there is no printer or the job does not succeed, and that offer runs the same save
// routine as the menu's own command. Each step hands back a bool that says whether the pages went
// anywhere.
constexpr const char* kCaption = "Print the Report";

// `why` is put in front of ", so nothing was printed.", so it should be a clause without a full
// stop.
bool offerPdf(const PreviewedReport& report, const std::string& why, dialogs::DialogService& dialogs) {
    const unsigned answer = dialogs.message(
        dialogs::formMessage("%1, so nothing was printed.|Save the report as a PDF file instead?",
                             {ui::translated(why).toStdString()}, kCaption, dialogs::Icon::Question,
                             dialogs::kYes | dialogs::kNo, dialogs::kYes));
    return answer == dialogs::kYes && saveReportAsPdf(report, dialogs);
}

}  // namespace

std::string withPdfExtension(std::string name) {
    // The length is tested first because size() - 4 would wrap round on a shorter name. "a.b" gets
    // an empty tail and becomes "a.b.pdf".
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
    // The cast matters for bytes above 127, as std::tolower is undefined for negative values other
    // than EOF.
    for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".pdf" ? name : name + ".pdf";
}

bool saveReportAsPdf(const PreviewedReport& report, dialogs::DialogService& dialogs) {
    const auto path = dialogs.saveFile({.title = "Save the Report as a PDF File",
                                        .filter = "PDF Files|*.pdf|All Files|*.*",
                                        .initial = "report.pdf"});
    if (!path) return false;
    reporting::OutputResult r =
        reporting::writePdf(report.pages, 1, report.pages.count(), withPdfExtension(*path), report.pdf);
    if (!r.ok) {
        dialogs.message({.text = r.message, .caption = kCaption, .icon = dialogs::Icon::Exclamation});
        return false;
    }
    return true;
}

bool printReport(const PreviewedReport& report, dialogs::DialogService& dialogs) {
    reporting::PrintJob job(report.pages, report.firstPage, report.rangeChosen, report.jobName, report.pdf);
    if (!job.hasPrinter()) return offerPdf(report, "There is no printer on this desktop", dialogs);
    // Cancelling the dialog is the user's choice and not a failure, so no PDF is offered.
    if (!ui::printDialog(job.printer(), job.firstPage(), job.lastPage())) return false;
    reporting::PrintResult r = job.print();
    if (r.status == reporting::PrintResult::Printed) return true;
    return offerPdf(report, r.message, dialogs);
}

}  // namespace quillery::reports
