// The catalogue's list box over an in-memory list: selecting the last row and telling the box that
// the list was refilled should cost the same for 1,000 and 100,000 books, since the box reads only
// the rows it shows. The reference is what a copying list box would pay: one text per row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "qt_bench_main.h"

using namespace quillery::ui;

namespace {

constexpr std::array kControls{ControlDecl{.number = 593, .kind = Kind::List, .at = {9, 21, 185, 192}}};
constexpr WindowDecl kDecl{
    .title = "Bench", .at = {0, 0, 200, 220}, .flags = kMainWindow, .controls = kControls};

std::vector<std::string> books(int n) {
    std::vector<std::string> v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v.push_back("Title number " + std::to_string(i) + " (Author " + std::to_string(i % 97) + ")");
    return v;
}

void BM_SelectLastRow(benchmark::State& state) {
    std::vector<std::string> all = books(static_cast<int>(state.range(0)));
    Window w(kDecl);
    w.setListSource(593, ListSource::over(all, [](const std::string& s) { return s; }));
    w.open();
    int row = 0;
    for (auto _ : state) {
        row = row == 0 ? static_cast<int>(all.size()) - 1 : 0;
        w.selectRow(593, row);
        QApplication::processEvents();  // lays out and paints what is on screen
    }
}
BENCHMARK(BM_SelectLastRow)->Arg(1'000)->Arg(100'000);

void BM_RefillThenSelect(benchmark::State& state) {
    std::vector<std::string> all = books(static_cast<int>(state.range(0)));
    Window w(kDecl);
    w.setListSource(593, ListSource::over(all, [](const std::string& s) { return s; }));
    w.open();
    for (auto _ : state) {
        w.listReset(593);
        w.selectRow(593, 0);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RefillThenSelect)->Arg(1'000)->Arg(100'000);

// Reference: copying every row's text once, as a list box holding its own copy must on a refill.
void BM_ReferenceCopyAllRows(benchmark::State& state) {
    std::vector<std::string> all = books(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QStringList copy;
        copy.reserve(static_cast<qsizetype>(all.size()));
        for (const std::string& s : all) copy << QString::fromStdString(s);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_ReferenceCopyAllRows)->Arg(1'000)->Arg(100'000);

}  // namespace

int main(int argc, char** argv) { return quillery::bench::runQtBenchmarks(argc, argv); }
