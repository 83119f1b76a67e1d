// The report preview opens at once on a long report: it reads and draws only the pages it shows,
// so opening it on 5,000 pages (a 4 x 3 grid, then one page zoomed) should cost what 12 pages do.
// The reference is what a preview that read every page once on opening would pay. And the title
// report of 100,000 and 1,000,000 books from the start of its run to its preview, as the window
// makes it (slices of 30 ms), against the 15 s a preview of a million books may take at most.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <map>
#include <memory>

#include "book_collection.h"
#include "platform/dialogs/quiet_dialogs.h"
#include "platform/reporting/page_set.h"
#include "platform/ui/script.h"
#include "qt_bench_main.h"
#include "reports/report_preview.h"
#include "reports/report_preview_decl.h"
#include "reports/report_run.h"

using namespace quillery;

namespace {

// Page sets of n pages of forty lines each, made once per size.
const reporting::PageSet& pagesOf(int n) {
    static std::map<int, std::unique_ptr<reporting::PageSet>> sets;
    auto& set = sets[n];
    if (set) return *set;
    set = std::make_unique<reporting::PageSet>();
    QFont f("Liberation Sans");
    f.setPixelSize(10 * 1000 / 72);
    const double ascent = QFontMetricsF(f).ascent();
    reporting::PageRecorder page(set->resources());
    for (int p = 1; p <= n; ++p) {
        page.setFont(f, qRgb(0, 0, 0));
        for (int line = 0; line < 40; ++line)
            page.text(QPointF(1000, 1500 + line * 200 + ascent),
                      QString("Austen      Book %1 line %2").arg(p).arg(line));
        if (!set->addPage(page.take()).ok) std::abort();
    }
    return *set;
}

void BM_OpenPreviewGridThenZoom(benchmark::State& state) {
    const reporting::PageSet& pages = pagesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ui::Script script;
        script.on("Report Preview", [](ui::User& u) { u.spin(reports::kPagesAcrossBox, 4); });
        script.on("Report Preview", [](ui::User& u) { u.spin(reports::kPagesDownBox, 3); });
        script.on("Report Preview", [](ui::User& u) { u.choose(reports::kZoom100Item); });
        script.on("Report Preview", [](ui::User& u) { u.choose(reports::kPreviewExit); });
        benchmark::DoNotOptimize(reports::reportPreview(pages));
    }
}
BENCHMARK(BM_OpenPreviewGridThenZoom)->Arg(12)->Arg(5'000)->Unit(benchmark::kMillisecond);

// Reference: every page read back once, as a preview that loaded its pages on opening would.
void BM_ReferenceReadEveryPage(benchmark::State& state) {
    const reporting::PageSet& pages = pagesOf(static_cast<int>(state.range(0)));
    std::string steps, problem;
    for (auto _ : state) {
        for (int i = 0; i < pages.count(); ++i) benchmark::DoNotOptimize(pages.readPage(i, steps, problem));
    }
}
BENCHMARK(BM_ReferenceReadEveryPage)->Arg(5'000)->Unit(benchmark::kMillisecond);

// The run of the title report over `books` books, slice by slice as the progress window drives it,
// then the preview opened on its first page and closed.
void BM_TitleReportIntoThePreview(benchmark::State& state) {
    const std::string path = bench::cachedCollection(static_cast<int>(state.range(0)));
    reports::Captions captions;
    for (size_t i = 0; i < captions.size(); ++i) captions[i] = "Field " + std::to_string(i + 1);
    dialogs::QuietDialogs dialogs;
    int pages = 0;
    for (auto _ : state) {
        reports::ReportRun run(*reports::findReport("title"), path, captions, dialogs);
        if (!run.start()) std::abort();
        while (run.runSlice(std::chrono::milliseconds(30))) QCoreApplication::processEvents();
        reports::ReportResult r = run.finish();
        if (r.outcome != reports::ReportOutcome::Completed) std::abort();
        pages = r.pages->count();
        ui::Script script;
        script.on("Report Preview", [](ui::User& u) { u.choose(reports::kPreviewExit); });
        benchmark::DoNotOptimize(reports::reportPreview(*r.pages));
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_TitleReportIntoThePreview)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return quillery::bench::runQtBenchmarks(argc, argv); }
