// The main() of a benchmark program that needs a Qt application: offscreen unless told otherwise.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace quillery::bench {

inline int runQtBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quillery::bench
