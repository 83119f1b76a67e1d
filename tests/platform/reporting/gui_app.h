// One QGuiApplication for the whole test program, made on first use (fonts and pictures need it).
#pragma once

#include <QGuiApplication>

namespace quillery::reporting {

inline void ensureGuiApp() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);  // lives to the end of the program
}

}  // namespace quillery::reporting
