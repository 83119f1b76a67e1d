// The report preview opens at once on a long report: it reads and draws only the pages it shows,
// so opening it on 5,000 pages (a 4 x 3 grid, then one page zoomed) should cost what 12 pages do.
// The reference is what a preview that read every page once on opening would pay.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <map>
#include <memory>

#include "platform/reporting/page_set.h"
#include "platform/ui/script.h"
#include "qt_bench_main.h"
#include "reports/report_preview.h"
#include "reports/report_preview_decl.h"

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

}  // namespace

int main(int argc, char** argv) { return quillery::bench::runQtBenchmarks(argc, argv); }
