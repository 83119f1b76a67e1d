// Remembering the current collection where the program keeps it: the program-wide collection path
// (CINELOGFILE) and entry "CinelogFile" of section "CurrentFile" of the settings file, written at every
// opening, and the head of the list of collections opened last (File, Open Recent).
#pragma once

#include <string>

#include "catalogue/core/catalogue.h"
#include "platform/dialogs/dialog_service.h"
#include "state/program_state.h"

namespace quillery::catalogue {

// A RememberCollection for Catalogue that sets `program.collectionPath` and writes it to
// `settingsFile`. `program` and `dialogs` must outlive the catalogue. A settings file that cannot be
// written (its folder is a file, it is no regular file, ...) is reported under "Can't Write
// Settings" the first time only, and the opening goes on.
RememberCollection rememberInSettings(state::ProgramState& program, std::string settingsFile,
                                      dialogs::DialogService& dialogs);

}  // namespace quillery::catalogue
