// Remembering the current collection where the program keeps it: the program-wide collection path (CINELOGFILE) and
// entry "CinelogFile" of section "CurrentFile" of the settings file, written at every opening.
#pragma once

#include <string>

#include "app/program_state.h"
#include "catalogue/core/catalogue.h"

namespace quillery::catalogue {

// A RememberCollection for Catalogue that sets `program.collectionPath` and writes it to
// `settingsFile`. `program` must outlive the catalogue. A settings file that cannot be written is
// not reported: the opening goes on.
RememberCollection rememberInSettings(app::ProgramState& program, std::string settingsFile);

}  // namespace quillery::catalogue
