// quillery-cli report: a report procedure run over a collection into a PDF file, through the same
// frame and engine as the Reports menu, without the progress window and the preview.
#include <QGuiApplication>
#include <QPageSize>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/progress.h"
#include "cli/report_output.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/files/replacement.h"
#include "platform/profile/settings_path.h"
#include "platform/records/keyed_file.h"
#include "platform/reporting/page_folders.h"
#include "reports/barcode_labels.h"
#include "reports/custom_report.h"
#include "reports/report_run.h"
#include "reports/report_title.h"
#include "state/program_state.h"
#include "state/settings.h"

namespace quillery::cli {

namespace {

// Messages of the frame on standard error; every box takes its default answer. A warning that
// ends the program ends the command with status 1 (no PDF was written).
class ConsoleDialogs : public dialogs::DialogService {
  public:
    explicit ConsoleDialogs(Progress& progress) : m_progress(progress) {}

    unsigned message(const dialogs::MessageRequest& r) override {
        m_progress.interrupt();
        std::string text = r.text;
        for (char& c : text)
            if (c == '|') c = '\n';
        std::fprintf(stderr, "%s%s%s\n", r.caption.c_str(), r.caption.empty() ? "" : ": ", text.c_str());
        return r.defaultButton;
    }
    std::optional<std::string> openFile(const dialogs::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const dialogs::FileRequest&) override { return std::nullopt; }
    void beep() override {}
    void openUrl(const std::string&) override {}
    [[noreturn]] void halt(int) override { std::_Exit(1); }

  private:
    Progress& m_progress;
};

// The run's books done of the books the report can list, on the progress line.
class ReportLine : public reports::ReportProgress {
  public:
    explicit ReportLine(Progress& progress) : m_progress(progress) {}
    void progress(int64_t done, int64_t total) override {
        m_progress.setTotal(total);
        m_progress.update(done);
    }
    bool cancelled() override { return false; }

  private:
    Progress& m_progress;
};

reports::Captions captionsInForce() {
    state::ProgramState state;
    state::setupInitVariables(state, profile::settingsPath());
    return reports::captionsOf(state);
}

// `s` as a whole number into `out`; false, with "`s` is not a `what`" on standard error, when it is
// not one.
bool takeWholeNumber(const std::string& s, const char* what, int& out) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        std::fprintf(stderr, "%s is not a %s\n", s.c_str(), what);
        return false;
    }
    out = v;
    return true;
}

int listReports() {
    const auto list = reports::reportList(captionsInForce());
    size_t width = 0;
    for (const auto& e : list) width = std::max(width, e.name.size());
    for (const auto& e : list) std::printf("%-*s  %s\n", int(width), e.name.c_str(), e.menuText.c_str());
    return 0;
}

}  // namespace

int runReportCommand(const Args& args) {
    if (args.size() == 1 && args[0] == "--list") return listReports();
    if (!args.empty() && args[0] == "custom") return runCustomReport(Args(args.begin() + 1, args.end()));
    std::string name, path, barcode;
    PdfOutput out;
    reports::ReportOptions options;
    FilingChoice filing = filingOfSettings();
    const Option table[] = {
        filingOption(filing),
        languageFieldOption(filing),
        switchOption("--quiet", out.quiet),
        switchOption("--force", out.force),
        textOption("--pdf", out.pdf),
        textOption("--barcode", barcode),
        {"--from", true,
         [&](const std::string& v) { return takeWholeNumber(v, "page number", options.fromPage); }},
        {"--to", true,
         [&](const std::string& v) { return takeWholeNumber(v, "page number", options.toPage); }},
        {"--start-at", true,
         [&](const std::string& v) { return takeWholeNumber(v, "label number", options.firstLabel); }},
        {"--paper", true, [&](const std::string& v) { return takePaper(v, options.paper); }},
    };
    std::string* const operands[] = {&name, &path};
    if (!readOptions(args, table, operands) || name.empty() || path.empty() || out.pdf.empty()) return 2;
    const reports::ReportDefinition* def = reports::findReport(name);
    if (!def) {
        std::fprintf(stderr, "There is no report called %s (quillery-cli report --list names them)\n",
                     name.c_str());
        return 2;
    }
    if (!barcode.empty()) {
        std::string why;
        const std::unique_ptr<reports::BarcodeSheet> sheet = reports::BarcodeSheet::make(*def, barcode, why);
        if (!sheet) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return 1;
        }
        return reportToPdf(reports::filedAs(sheet->definition(), filing.filing()), path, captionsInForce(),
                           options, out);
    }
    return reportToPdf(reports::filedAs(*def, filing.filing()), path, captionsInForce(), options, out);
}

// Paper by name: letter, legal, tabloid, a3, a4 (any letter case). The layouts are drawn for Letter;
// smaller sheets (executive, A5, B5) would cut off the right columns and the page footer of every
// page, so they are not offered.
std::optional<reporting::PaperSize> paperNamed(std::string name) {
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        const char* name;
        QPageSize::PageSizeId id;
    };
    static const Named kPapers[] = {{"letter", QPageSize::Letter},
                                    {"legal", QPageSize::Legal},
                                    {"tabloid", QPageSize::Tabloid},
                                    {"a3", QPageSize::A3},
                                    {"a4", QPageSize::A4}};
    for (const Named& p : kPapers) {
        if (name != p.name) continue;
        const QSizeF in = QPageSize(p.id).size(QPageSize::Inch);
        return reporting::PaperSize{int(in.width() * 1000 + 0.5), int(in.height() * 1000 + 0.5)};
    }
    return std::nullopt;
}

bool takePaper(const std::string& name, reporting::PaperSize& paper) {
    std::optional<reporting::PaperSize> p = paperNamed(name);
    if (!p) {
        std::fprintf(
            stderr,
            "Unknown paper %s: letter, legal, tabloid, a3 or a4 (the reports are laid out for Letter)\n",
            name.c_str());
        return false;
    }
    paper = *p;
    return true;
}

int reportToPdf(const reports::ReportDefinition& definition, const std::string& path,
                const reports::Captions& captions, const reports::ReportOptions& options,
                const PdfOutput& out) {
    // A report opens a missing collection by creating it empty; from the command line a mistyped
    // name must not leave a new file behind.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::fprintf(stderr, "%s: File Not Found (2)\n", path.c_str());
        return 1;
    }
    // A target that cannot be written is said before the run, not after it.
    const files::Links links = out.force ? files::Links::FollowOwn : files::Links::Refuse;
    if (files::ReplaceResult r = files::checkTarget(out.pdf, {links}); !r.ok()) {
        std::fprintf(stderr, "%s%s\n", r.message.c_str(),
                     r.kind == files::ReplaceResult::Kind::Refused && !out.force
                         ? "; give --force to write the file it names"
                         : "");
        return 1;
    }
    reporting::removePageFoldersOnTermination();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char argv0[] = "quillery-cli";
    char* argv[] = {argv0, nullptr};
    QGuiApplication app(argc, argv);
    Progress progress("report", 0, out.quiet);
    ConsoleDialogs dialogs(progress);
    ReportLine line(progress);
    // A report only reads: beside the window, another report, or where the user may only read.
    reports::ReportOptions reading = options;
    reading.openMode = records::kReadOnly | records::kDenyNone;
    reports::ReportResult r = reports::runReport(definition, path, captions, dialogs, reading, &line);
    // The last word is the books the report listed, all of them.
    if (r.outcome == reports::ReportOutcome::Completed) {
        progress.setTotal(r.records);
        progress.update(r.records);
    }
    progress.finish();
    switch (r.outcome) {
        case reports::ReportOutcome::Completed:
            // The window shows the pages read before a failed read; a script must not take them for
            // the whole report.
            if (r.warning != 0) {
                std::fprintf(stderr,
                             "%s: the report stopped at a book that could not be read; no PDF written\n",
                             path.c_str());
                return 1;
            }
            break;
        case reports::ReportOutcome::NoRecords:
            std::fprintf(stderr, "%s: no book of the collection is listed by this report; no PDF written\n",
                         path.c_str());
            return 1;
        default:
            std::fprintf(stderr, "%s\n",
                         r.message.empty() ? "The report was not finished" : r.message.c_str());
            return 1;
    }
    if (reporting::OutputResult w = reporting::writePdf(*r.pages, 1, r.pages->count(), out.pdf,
                                                        reports::reportPdfInfo(definition, captions), links);
        !w.ok) {
        std::fprintf(stderr, "%s\n", w.message.c_str());
        return 1;
    }
    std::printf("%s: pages %d to %d of the report (%lld books)\n", out.pdf.c_str(), r.firstPage, r.lastPage,
                static_cast<long long>(r.records));
    return 0;
}

}  // namespace quillery::cli
