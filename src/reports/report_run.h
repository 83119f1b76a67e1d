// One run of a report procedure over a collection: the report frame every printed output shares.
// The frame opens the collection (CHECKOPEN), reads it through a filtered view in the order of the
// report's key, prints the report's band for every book the filter passes into pages recorded in a
// PageSet, and releases the collection at the end. Windows drive it slice by slice (the progress
// window, the page choice and the preview are theirs); quillery-cli drives it in one call.
//
// The sequence a window follows:
//
//   ReportRun run(*definition, path, captions, dialogs);
//   if (!run.start()) return;                       // no book passes: no page choice, no preview
//   [page choice] -> run.abandon() on Cancel, else run.setPageRange(from, to)
//   while (run.runSlice(std::chrono::milliseconds(30))) {
//       bar = run.percent();  text = percentText(run.percent());  [let the window repaint]
//       if ([Cancel pressed]) run.cancel();
//   }
//   ReportResult r = run.finish();                  // closing band, last page, file released
//   if (r.outcome == ReportOutcome::Completed) [preview r.pages, print r.firstPage .. r.lastPage]
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dialog_service.h"
#include "platform/reporting/page_set.h"

namespace quillery::reports {

// The captions FIELD1 .. FIELD18 in force (index 0 is caption 1), as the headings show them.
using Captions = std::array<std::string, 18>;

struct ReportDefinition;  // a report procedure: layout, key, filter, bands (report_catalogue.h)

// The report procedures by their plain names ("title", "author", "value", "lent-to", ...), in the
// order of the Reports menu. Null when no report has that name.
const ReportDefinition* findReport(std::string_view name);
struct ReportEntry {
    std::string name;      // plain name for quillery-cli: "title"
    std::string menuItem;  // use name of its menu item without "?": "JUSTTITLEREPORT"
    std::string menuText;  // text of its menu item under these captions
};
std::vector<ReportEntry> reportList(const Captions& captions);

// How a run ended.
enum class ReportOutcome {
    NoRecords,       // no book passed the filter (or the first read failed): nothing to show
    Abandoned,       // the page choice was cancelled: no page generated
    Cancelled,       // Cancel during generation: the pages are discarded
    Completed,       // pages generated; a read error half-way also ends here, with the pages so far
    NoPagesInRange,  // the run completed but none of its pages lies in the chosen range (message says)
    // Pages could not be recorded: message says why. A page folder that ran out of room says how
    // much the report needs where ("The report needs about 6.6 GB in /tmp for its pages; free some
    // room there or set TMPDIR to a folder with more."). Nothing of the pages is left.
    Failed,
};

struct [[nodiscard]] ReportResult {
    ReportOutcome outcome = ReportOutcome::NoRecords;
    // The recorded pages (Completed): only the pages of the chosen range are recorded, so entry 0
    // is page `firstPage` of the report. Null for any other outcome.
    std::unique_ptr<reporting::PageSet> pages;
    int firstPage = 0;  // report page numbers of page 0 of `pages` and of its last page
    int lastPage = 0;
    int totalPages = 0;  // pages the report laid out (up to the end of the range)
    // Pages of the whole report: totalPages when the report ended within the range, 0 when the
    // pages were made only up to the end of the range and the report's end is not known.
    int reportPages = 0;
    int64_t records = 0;  // books printed: with a band on a page of the range (not merely read)
    int warning = 0;      // 35 when a read failed half-way (the warning has been shown)
    std::string message;  // in the program's words, for NoPagesInRange and Failed
};

// GLOBALRESPONSE the frame leaves: 1 completed, 2 otherwise, 0 when the page choice was cancelled.
int32_t globalResponse(const ReportResult& r);

// CINELOG::USED: how many report runs currently count themselves as users of a collection file.
// 0 whenever no run is between start() and finish()/abandon().
int collectionUsers();

// A room on the disk in the program's words: "1 MB" at least, then whole megabytes up to a gigabyte,
// "6.6 GB" below ten gigabytes, "12 GB" from there (of 1,024 each).
std::string roomText(uint64_t bytes);

// The progress text "NNN% Completed" with the percentage in the N3 picture (" 40% Completed").
std::string percentText(int percent);

// A page range that makes no sense: from after to, or a page number of 0 or below other than -1.
// Empty when the range is sound (-1, -1 is all pages; -1 at one end leaves that end open).
std::string pageRangeProblem(int from, int to);

class ReportRun {
  public:
    // `definition`, `dialogs` must outlive the run. Standard warnings (35, 36) and CHECKOPEN's
    // warnings go through `dialogs`. `paper` is the sheet the pages are laid out on (the default
    // printer's, or Letter).
    ReportRun(const ReportDefinition& definition, std::string collectionPath, const Captions& captions,
              dialogs::DialogService& dialogs, reporting::PaperSize paper = reporting::kLetter);
    ~ReportRun();  // releases the collection when finish() or abandon() was not called
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // Opens the collection (CHECKOPEN, which may end the program through its warnings), QUICKSCAN
    // on, sets the key and filter (warning 36 on failure, then every record is read), reads the
    // first book. False when none passes: the run is over then (file released, finish() gives
    // NoRecords).
    bool start();
    // The mode start() opens the collection with, instead of the program's own (0x22).
    void setOpenMode(uint8_t mode);
    // The page choice was cancelled: nothing is generated, the collection is released.
    void abandon();
    // PRINTPROPFROM, PRINTPROPTO (both -1 = all). False, with nothing changed, for a range that
    // makes no sense (see pageRangeProblem); the caller says so and asks again or abandons.
    bool setPageRange(int from, int to);

    // Label sheets (a partly used sheet): the first book goes to label `n` of the first sheet,
    // counted across, then down, from 1 at the top left. False, with nothing changed, for n below 1
    // or past the labels of a sheet; a report that is no label sheet takes only 1. After start().
    bool setFirstLabel(int n);
    // Labels on one sheet of this report's stock and paper; 0 for a report that is no label sheet
    // or before start().
    int labelsPerSheet() const;

    // Prints books until `slice` has passed or the view is at its end; true while books remain.
    // Batches run back to back within the slice, so the slice and not a timer sets the pace.
    bool runSlice(std::chrono::milliseconds slice);
    // Stops generation before the next book (Cancel in the progress window).
    void cancel();

    // Books read so far, and the books the view can deliver at most (the live records of the
    // file): the divisor of the percentage.
    int64_t recordsProcessed() const;
    int64_t recordsToProcess() const;
    // 0 .. 100: recordsProcessed() of recordsToProcess(), truncated.
    int percent() const;

    // Ends the run: QUICKSCAN off, the closing band, the last page, the collection released.
    ReportResult finish();

    struct State;

  private:
    std::unique_ptr<State> m_state;
};

// Options of a run without a window.
struct ReportOptions {
    int fromPage = -1;
    int toPage = -1;
    reporting::PaperSize paper = reporting::kLetter;
    int firstLabel = 1;  // label sheets: the label of the first sheet the first book goes to
    // The mode the collection is opened with; none is the program's own (0x22). quillery-cli opens
    // to read only and shares the file with every other process (the window, another report), so
    // that it needs no more than the right to read: its one reading in key order keeps writers from
    // committing while it runs, so the report shows the collection as it was at its start.
    std::optional<uint8_t> openMode;
};

// Told how a run without a window goes; every call is optional to act on.
class ReportProgress {
  public:
    virtual ~ReportProgress() = default;
    // After each slice: books done of the books the view can deliver at most.
    virtual void progress(int64_t done, int64_t total) = 0;
    // Asked after each slice; true cancels the run.
    virtual bool cancelled() = 0;
};

// Runs `definition` over the collection at `collectionPath` from start to finish with the page range
// of `options` (a range that makes no sense is Failed with its problem as the message, before the
// collection is opened; so is a first label that is not on the sheet, before any page is made).
ReportResult runReport(const ReportDefinition& definition, const std::string& collectionPath,
                       const Captions& captions, dialogs::DialogService& dialogs,
                       const ReportOptions& options, ReportProgress* progress = nullptr);

}  // namespace quillery::reports
