// The small windows that only inform: the first-run notice, the hint to add a book first, the
// start-up splash and the about box. Each runs modally until the user closes it.
#pragma once

#include <string>

namespace quillery::catalogue {

// NEWFILEOPENED: shown once after the first run created "Newfile.qly".
void newFileOpened();
// PRESSADD: shown when the user enters a field of a collection without books.
void pressAdd();
// FILMSPLASH: closes after 5 seconds or at a click.
void splashWindow();
// The about window (ABOUTCINELOG): the program's name and version, and a button that opens the maker's web
// page
// (`makerPage`; the button is disabled while it is blank).
void aboutWindow(const std::string& makerPage);

}  // namespace quillery::catalogue
