// One QApplication for the whole test program (offscreen under CTest).
#pragma once

#include <QApplication>

inline QApplication& testApp() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
