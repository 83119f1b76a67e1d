// CatalogueWindow: the catalogue window procedure (REELHOUSE). It runs the start-up sequence (settings,
// splash, the window, the last collection or a first-run one), then the window's event loop with its dispatch
// of every menu item, button and list or tab event, and returns when the user leaves the program.
#pragma once

#include <string>

#include "platform/dialogs/dialog_service.h"
#include "state/program_state.h"

namespace quillery::catalogue {

struct CatalogueWindowOptions {
    std::string settingsFile;  // the settings file ("quillery.ini" in the user's configuration folder)
    bool splash = true;        // show the splash window (FILMSPLASH) at start-up (tests leave it out)
    // The large layout: when the screen has room for it (the window then opens at its large size),
    // never, or always (tests, whatever the screen).
    enum class Large { IfRoom, Never, Always } large = Large::IfRoom;
    // A collection named on the command line: opened at start-up instead of the one used last, as
    // File, Open opens it (and remembered the same way). Empty: the usual start-up.
    std::string collection;
};

// Runs the catalogue window until it closes. `state` holds the program-wide variables; message
// boxes and file dialogs go through `dialogs`.
void catalogueWindow(state::ProgramState& state, dialogs::DialogService& dialogs,
                     const CatalogueWindowOptions& options);

}  // namespace quillery::catalogue
