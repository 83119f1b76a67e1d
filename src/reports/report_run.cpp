// The report frame: one run of a report procedure from the opening of the collection to its release.
#include "reports/report_run.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>

#include "platform/records/error.h"
#include "platform/records/filtered_view.h"
#include "platform/reporting/report.h"
#include "platform/text/picture.h"
#include "platform/ui/resources.h"
#include "reports/book_values.h"
#include "reports/report_definition.h"
#include "store/book_record.h"
#include "store/check_open.h"
#include "store/filed_order.h"
#include "store/warnings.h"

namespace quillery::reports {

namespace {

std::atomic<int> g_collectionUsers{0};  // CINELOG::USED

// Books printed between two looks at the clock.
constexpr int kRecordsPerBatch = 25;  // RECORDSPERCYCLE

// Where a run is. The report procedure's LOCALRESPONSE is Generated (1) against any other (2).
enum class Phase {
    Ready,       // not started
    NoRecords,   // start() found no book: the collection is released
    Generating,  // a book is in the buffer, waiting to be printed
    Generated,   // the end of the view, a failed read, a page past the range, or a page not recorded
    Cancelled,   // Cancel before generation ended: the pages are discarded
    Abandoned,   // the page choice was cancelled: no page generated
    Finished,    // finish() has given the run's result
};

}  // namespace

int collectionUsers() { return g_collectionUsers.load(); }

std::string roomText(uint64_t bytes) {
    constexpr double kMB = 1024.0 * 1024.0, kGB = kMB * 1024.0;
    char text[32];
    if (bytes >= uint64_t(kGB))
        std::snprintf(text, sizeof text, bytes >= uint64_t(10 * kGB) ? "%.0f GB" : "%.1f GB", bytes / kGB);
    else
        std::snprintf(text, sizeof text, "%.0f MB", std::max(1.0, std::ceil(bytes / kMB)));
    return text;
}

std::string percentText(int percent) {
    static const auto n3 = text::Picture::fromText("N3");
    return n3->format(int64_t{percent}) + "% Completed";
}

std::string pageRangeProblem(int from, int to) {
    auto bad = [](int p) { return p == 0 || p < -1; };
    // -1 stands for an open end, which the user never typed: name only the page that is wrong
    if (bad(from) || bad(to))
        return "Page numbers start at 1: there is no page " + std::to_string(bad(from) ? from : to);
    if (from > 0 && to > 0 && from > to)
        return "The first page (" + std::to_string(from) + ") comes after the last page (" +
               std::to_string(to) + ")";
    return {};
}

ReportDefinition filedAs(const ReportDefinition& definition, const filing::LibraryFiling* filing) {
    ReportDefinition d = definition;
    d.filing = filing;
    return d;
}

int32_t globalResponse(const ReportResult& r) {
    switch (r.outcome) {
        case ReportOutcome::Completed:
            return 1;
        case ReportOutcome::Abandoned:
            return 0;
        default:
            return 2;
    }
}

struct ReportRun::State {
    const ReportDefinition& def;
    std::string path;
    Captions captions;
    dialogs::DialogService& dialogs;
    reporting::PaperSize paper;
    std::unique_ptr<store::BookRecord> book = std::make_unique<store::BookRecord>();
    records::KeyedFile file{store::bookFileDecl(), std::span<char>(book->image(), store::kRecordSize)};
    records::FilteredView view{file};
    BookValues values{*book, captions};
    std::unique_ptr<reporting::Report> report;

    Phase phase = Phase::Ready;
    bool filesOpened = false;  // FILESOPENED
    int64_t processed = 0;     // RECORDSPROCESSED
    int64_t toProcess = 1;     // RECORDSTOPROCESS
    int64_t printed = 0;       // books with a band on a page of the range
    int from = -1, to = -1;
    int firstLabel = 1;
    bool labelsSkipped = false;
    int warning = 0;
    reporting::OutputResult failure;
    std::optional<uint8_t> openMode;

    State(const ReportDefinition& d, std::string p, const Captions& c, dialogs::DialogService& dl,
          reporting::PaperSize pa)
        : def(d), path(std::move(p)), captions(c), dialogs(dl), paper(pa) {}

    // GETNEXTRECORD: false at the end of the view or when the read failed (warned). A record that
    // is no book of the collection (no title) is passed over: the catalogue window's opening purges
    // it before any report, and a run on a file nobody opened (quillery-cli) must list the same.
    bool getNextRecord() {
        for (;;) {
            if (records::Status read = view.next(); !read.ok()) {
                if (read != records::kRecordNotAvailable) {
                    store::standardWarning(dialogs, store::kWarnRecordRetrieval, "Cinelog");
                    warning = store::kWarnRecordRetrieval;
                }
                return false;
            }
            if (store::isCollectionBook(*book)) break;
        }
        ++processed;
        return true;
    }

    // PROCEDURERETURN, step 1: the collection is released.
    void release() {
        if (!filesOpened) return;
        filesOpened = false;
        file.send("QUICKSCAN=off");
        view.close();
        (void)file.close();  // a report only reads: its close has nothing to lose
        --g_collectionUsers;
    }

    // The page folder ran out of room: how much the whole report needs there, from what its pages
    // took for the books read so far, and where to find more.
    std::string roomNeeded() const {
        const reporting::PageSet& pages = report->pages();
        const double share = double(std::max<int64_t>(processed, 1)) / double(std::max(toProcess, processed));
        const std::string folder = std::filesystem::path(pages.folder()).parent_path().string();
        return "The report needs about " + roomText(uint64_t(double(pages.wantedBytes()) / share)) + " in " +
               folder + " for its pages; free some room there or set TMPDIR to a folder with more.";
    }

    // Prints the bands of the book in the buffer; false when a page could not be recorded. The
    // book counts as printed when any of its bands reached a page of the range.
    bool printBook() {
        bool onRecordedPage = false;
        for (int band : def.bands) {
            failure = report->print(band);
            if (!failure.ok) return false;
            onRecordedPage = onRecordedPage || report->lastPrintRecorded();
        }
        if (onRecordedPage) ++printed;
        return true;
    }
};

ReportRun::ReportRun(const ReportDefinition& definition, std::string collectionPath, const Captions& captions,
                     dialogs::DialogService& dialogs, reporting::PaperSize paper)
    : m_state(std::make_unique<State>(definition, std::move(collectionPath), captions, dialogs, paper)) {}

ReportRun::~ReportRun() { m_state->release(); }

bool ReportRun::start() {
    State& s = *m_state;
    s.file.setName(s.path);
    store::checkOpen(s.dialogs, s.file, uint8_t{1}, s.openMode);
    ++g_collectionUsers;
    s.filesOpened = true;
    s.file.send("QUICKSCAN=on");
    // Every record of the file is an upper bound of what the view delivers; the opening before a
    // report has purged the ones no view passes (deleted and superseded books).
    s.toProcess = std::max<int64_t>(1, s.file.records());
    bool viewOk = true;
    if (s.def.key >= 0 && s.def.filing) {
        std::vector<int32_t> filed;
        viewOk = store::filedOrder(s.file, s.def.key, *s.def.filing, s.def.filedRange, filed).ok();
        s.view.setOrder(std::move(filed));
    } else if (s.def.key >= 0) {
        viewOk = s.view.setOrder(s.def.key) == records::kNoError;
    }
    if (viewOk) viewOk = s.view.setFilter(s.def.filter, s.def.variables) == records::kNoError;
    if (!viewOk) store::standardWarning(s.dialogs, store::kWarnViewOpen);
    if (s.view.open() != records::kNoError) store::standardWarning(s.dialogs, store::kWarnViewOpen);
    if (!s.getNextRecord()) {
        s.phase = Phase::NoRecords;
        s.release();
        return false;
    }
    s.report = std::make_unique<reporting::Report>(
        *s.def.layout, s.values, s.paper, [](std::string_view name) { return ui::resourceImage(name); });
    // a Cancel that came before the start still holds: nothing is generated
    if (s.phase != Phase::Cancelled) s.phase = Phase::Generating;
    return true;
}

void ReportRun::setOpenMode(uint8_t mode) { m_state->openMode = mode; }

void ReportRun::abandon() {
    State& s = *m_state;
    if (s.phase != Phase::Finished) s.phase = Phase::Abandoned;
    s.report.reset();
    s.release();
}

bool ReportRun::setPageRange(int from, int to) {
    if (!pageRangeProblem(from, to).empty()) return false;
    State& s = *m_state;
    s.from = from;
    s.to = to;
    if (s.report) s.report->setPageRange(from, to);
    return true;
}

bool ReportRun::setFirstLabel(int n) {
    State& s = *m_state;
    if (n == 1) return true;
    if (n < 1 || n > labelsPerSheet()) return false;
    s.firstLabel = n;
    return true;
}

int ReportRun::labelsPerSheet() const {
    const State& s = *m_state;
    if (!s.report || !s.def.labels || s.def.bands.empty()) return 0;
    return s.report->cellsPerPage(s.def.bands.front());
}

bool ReportRun::runSlice(std::chrono::milliseconds slice) {
    State& s = *m_state;
    if (s.phase != Phase::Generating) return false;
    if (!s.labelsSkipped) {
        s.labelsSkipped = true;
        if (s.firstLabel > 1) s.report->skipCells(s.def.bands.front(), s.firstLabel - 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + slice;
    do {
        for (int i = 0; i < kRecordsPerBatch; ++i) {
            // A page not recorded, the end of the view, a failed read, or a page past the end of
            // the range: done (finish() tells them apart).
            if (!s.printBook() || !s.getNextRecord() || s.report->beyondRange()) {
                s.phase = Phase::Generated;
                return false;
            }
        }
    } while (std::chrono::steady_clock::now() < deadline);
    return true;
}

void ReportRun::cancel() {
    State& s = *m_state;
    if (s.phase == Phase::Ready || s.phase == Phase::Generating || s.phase == Phase::Generated)
        s.phase = Phase::Cancelled;
}

int64_t ReportRun::recordsProcessed() const { return m_state->processed; }
int64_t ReportRun::recordsToProcess() const { return m_state->toProcess; }

int ReportRun::percent() const {
    const State& s = *m_state;
    // The divisor is an upper bound (it counts the header record too): a finished run is 100.
    if (s.phase == Phase::Generated) return 100;
    return int(std::min<int64_t>(100, s.processed * 100 / s.toProcess));
}

ReportResult ReportRun::finish() {
    State& s = *m_state;
    ReportResult r;
    r.records = s.printed;
    r.warning = s.warning;
    const Phase ended = s.phase;
    if (ended == Phase::Finished) return r;
    s.phase = Phase::Finished;
    if (s.filesOpened) s.file.send("QUICKSCAN=off");
    if (ended == Phase::Abandoned) {
        r.outcome = ReportOutcome::Abandoned;
        return r;
    }
    if (!s.report) {
        s.release();
        r.outcome = ReportOutcome::NoRecords;
        return r;
    }
    if (s.def.closingBand != 0 && s.failure.ok) s.failure = s.report->print(s.def.closingBand);
    if (ended != Phase::Generated) {
        r.outcome = ReportOutcome::Cancelled;
    } else if (reporting::OutputResult e = s.report->end(); !e.ok || !s.failure.ok) {
        const reporting::OutputResult& failed = !s.failure.ok ? s.failure : e;
        r.outcome = ReportOutcome::Failed;
        r.message = failed.outOfRoom ? s.roomNeeded() : failed.message;
    } else {
        r.totalPages = s.report->pagesLaidOut();
        r.reportPages = s.report->beyondRange() ? 0 : r.totalPages;
        r.pages = s.report->takePages();
        r.firstPage = s.from > 0 ? s.from : 1;
        r.lastPage = r.firstPage + r.pages->count() - 1;
        r.outcome = ReportOutcome::Completed;
        if (r.pages->count() == 0) {
            r.outcome = ReportOutcome::NoPagesInRange;
            r.message = "The report has " + std::to_string(r.totalPages) +
                        (r.totalPages == 1 ? " page" : " pages") + ": there is no page " +
                        std::to_string(r.firstPage) + " to print";
            r.pages.reset();
        }
    }
    s.report.reset();
    s.release();
    return r;
}

ReportResult runReport(const ReportDefinition& definition, const std::string& collectionPath,
                       const Captions& captions, dialogs::DialogService& dialogs,
                       const ReportOptions& options, ReportProgress* progress) {
    if (std::string problem = pageRangeProblem(options.fromPage, options.toPage); !problem.empty()) {
        ReportResult r;
        r.outcome = ReportOutcome::Failed;
        r.message = problem;
        return r;
    }
    ReportRun run(definition, collectionPath, captions, dialogs, options.paper);
    if (options.openMode) run.setOpenMode(*options.openMode);
    if (!run.start()) return run.finish();
    (void)run.setPageRange(options.fromPage, options.toPage);  // a sound range: checked above
    if (!run.setFirstLabel(options.firstLabel)) {
        const int perSheet = run.labelsPerSheet();
        run.abandon();
        (void)run.finish();  // abandoned: its result says only that, and the refusal is told below
        ReportResult r;
        r.outcome = ReportOutcome::Failed;
        r.message = perSheet == 0 ? "Only label sheets can start at another label than the first"
                                  : "A sheet holds labels 1 to " + std::to_string(perSheet) +
                                        ": there is no label " + std::to_string(options.firstLabel);
        return r;
    }
    while (run.runSlice(std::chrono::milliseconds(50))) {
        if (!progress) continue;
        progress->progress(run.recordsProcessed(), run.recordsToProcess());
        if (progress->cancelled()) run.cancel();
    }
    return run.finish();
}

}  // namespace quillery::reports
