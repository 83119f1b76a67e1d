// The report frame with its windows: "Generating Report", then the page choice, the preview and
// the printer.
#include "reports/report_procedure.h"

#include "platform/reporting/printer_output.h"
#include "platform/ui/window.h"
#include "reports/print_pages.h"
#include "reports/print_report.h"
#include "reports/report_definition.h"
#include "reports/report_preview.h"
#include "reports/report_title.h"

namespace quillery::reports {

using namespace ui;

namespace {

enum : int { kThermometer = 1, kUserString, kPercentText, kCancel };

constexpr ControlDecl kProgressControls[] = {
    {.number = kThermometer, .kind = Kind::Progress, .at = {15, 15, 111, 12}, .use = "?PROGRESS:THERMOMETER"},
    {.number = kUserString,
     .kind = Kind::Text,
     .at = {0, 3, 141, 10},
     .flags = kCentred,
     .use = "?PROGRESS:USERSTRING"},
    {.number = kPercentText,
     .kind = Kind::Text,
     .at = {0, 30, 141, 10},
     .flags = kCentred,
     .use = "?PROGRESS:PCTTEXT"},
    {.number = kCancel,
     .kind = Kind::Button,
     .at = {45, 42, 50, 15},
     .text = "Cancel",
     .use = "?PROGRESS:CANCEL"},
};

constexpr WindowDecl kProgressWindow{.title = "Progress...",  // PROGRESSWINDOW
                                     .at = {0, 0, 142, 59},
                                     .icon = "book.ico",
                                     .flags = kCentre,
                                     .controls = kProgressControls};

class ReportProcedure {
  public:
    ReportProcedure(const ReportDefinition& definition, const std::string& collectionPath,
                    const Captions& captions, dialogs::DialogService& dialogs,
                    std::chrono::milliseconds slice)
        : m_run(definition, collectionPath, captions, dialogs, paperFor(definition)),
          m_definition(definition),
          m_captions(captions),
          m_dialogs(dialogs),
          m_slice(slice),
          m_window(kProgressWindow) {}

    int run() {
        m_window.open();
        m_window.setOwnTitle("Generating Report");
        m_window.setText(kUserString, "");
        showProgress(0);
        while (auto e = m_window.accept())
            if (e->type == Event::OpenWindow) generate();
        return present(m_run.finish());
    }

  private:
    // From the first book to the last page, inside the progress window's loop.
    void generate() {
        if (!m_run.start()) {  // no book passes the filter: no page choice, no preview
            m_window.close();
            return;
        }
        const PageChoice choice = printPages(m_dialogs, m_run.labelsPerSheet());
        m_rangeChosen = !choice.allPages();
        if (!choice.print || !m_run.setPageRange(choice.from, choice.to) ||
            !m_run.setFirstLabel(choice.firstLabel)) {
            m_run.abandon();
            m_window.close();
            return;
        }
        bool more = true;
        while (more) {
            more = m_run.runSlice(m_slice);
            showProgress(m_run.percent());
            while (auto e = m_window.poll()) {
                const bool cancel =
                    (e->type == Event::Accepted && e->control == kCancel) || e->type == Event::CloseWindow;
                if (!cancel) continue;
                m_run.cancel();
                more = false;
            }
        }
        m_window.close();
    }

    // GETNEXTRECORD's display: the bar and " 40% Completed", redrawn only when the number changes.
    void showProgress(int percent) {
        if (percent == m_shownPercent) return;
        m_shownPercent = percent;
        m_window.setValue(kThermometer, percent);
        m_window.setText(kPercentText, percentText(percent));
    }

    int present(const ReportResult& r) {
        if ((r.outcome == ReportOutcome::NoPagesInRange || r.outcome == ReportOutcome::Failed) &&
            !r.message.empty())
            m_dialogs.message(
                {.text = r.message, .caption = "Print the Report", .icon = dialogs::Icon::Exclamation});
        if (r.outcome == ReportOutcome::Completed && r.pages) {
            // Print and "Save as PDF..." act from inside the preview, which stays open until the
            // pages went out or the user leaves it.
            const PreviewedReport report{.pages = *r.pages,
                                         .firstPage = r.firstPage,
                                         .rangeChosen = m_rangeChosen,
                                         .jobName = "Quillery " + m_definition.name + " report",
                                         .pdf = reportPdfInfo(m_definition, m_captions)};
            const PreviewOptions options{
                .firstPage = r.firstPage,
                .reportPages = m_rangeChosen ? r.reportPages : PreviewPaging::kWholeReport,
                .print = [&] { return printReport(report, m_dialogs); },
                .savePdf = [&] { (void)saveReportAsPdf(report, m_dialogs); }};
            (void)reportPreview(*r.pages, options);
        }
        return globalResponse(r);
    }

    // Label stock is Letter, whatever paper the printer holds; reports take the printer's (or the
    // system's) paper: every layout lies within 1 to 7 inches across and above 10.2 inches down,
    // so it comes out whole on Letter and A4 alike.
    static reporting::PaperSize paperFor(const ReportDefinition& definition) {
        return definition.labels ? reporting::kLetter : reporting::defaultPaper();
    }

    ReportRun m_run;
    const ReportDefinition& m_definition;
    const Captions& m_captions;
    bool m_rangeChosen = false;
    dialogs::DialogService& m_dialogs;
    std::chrono::milliseconds m_slice;
    Window m_window;
    int m_shownPercent = -1;
};

}  // namespace

int runReportProcedure(const ReportDefinition& definition, const std::string& collectionPath,
                       const Captions& captions, dialogs::DialogService& dialogs,
                       std::chrono::milliseconds slice) {
    return ReportProcedure(definition, collectionPath, captions, dialogs, slice).run();
}

}  // namespace quillery::reports
