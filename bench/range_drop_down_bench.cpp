// The custom report's range drop-down over the value list: refilling it and opening its drop-down
// should cost about the same for 1,000 and 100,000 values, since the combo box reads only the rows
// it shows. The reference is what a combo box holding its own items pays to be refilled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "qt_bench_main.h"

using namespace quillery::ui;

namespace {

constexpr int kRange = 8;
constexpr std::array kControls{
    ControlDecl{.number = kRange, .kind = Kind::Combo, .at = {10, 10, 130, 12}, .picture = "s80"}};
constexpr WindowDecl kDecl{
    .title = "Bench", .at = {0, 0, 200, 120}, .flags = kMainWindow, .controls = kControls};

std::vector<std::string> titles(int n) {
    std::vector<std::string> v;
    v.reserve(size_t(n));
    for (int i = 0; i < n; ++i) v.push_back("The Garden of Letters " + std::to_string(100000 + i));
    return v;
}

void BM_RefillAndOpenDropDown(benchmark::State& state) {
    std::vector<std::string> values = titles(int(state.range(0)));
    Window w(kDecl);
    w.setListSource(kRange, ListSource::over(values, [](const std::string& s) { return s; }));
    w.open();
    QApplication::processEvents();
    auto* combo = w.widget()->findChild<QComboBox*>();
    for (auto _ : state) {
        w.listReset(kRange);
        combo->showPopup();
        QApplication::processEvents();  // lays out and paints the rows on screen
        combo->hidePopup();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RefillAndOpenDropDown)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Reference: a combo box of its own items, refilled with every value and opened.
void BM_ReferenceCopyingComboBox(benchmark::State& state) {
    std::vector<std::string> values = titles(int(state.range(0)));
    QComboBox combo;
    combo.show();
    for (auto _ : state) {
        QStringList copy;
        copy.reserve(qsizetype(values.size()));
        for (const std::string& s : values) copy << QString::fromStdString(s);
        combo.clear();
        combo.addItems(copy);
        combo.showPopup();
        QApplication::processEvents();
        combo.hidePopup();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReferenceCopyingComboBox)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quillery::bench::runQtBenchmarks(argc, argv); }
