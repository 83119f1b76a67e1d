// For fuzz targets that measure texts: the toolkit's application on the offscreen platform, made
// once before the first input (libFuzzer's start-up hook), so that fonts and their metrics work.
// Included by one source of each such target.
#pragma once

#include <QApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    return 0;
}
