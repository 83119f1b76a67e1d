// File, Import From Another Catalogue: another book catalogue's export made into a new collection,
// after a window has shown the format found, the mapping of its fields and the account of its values.
#pragma once

#include <string>

#include "platform/dialogs/dialog_service.h"
#include "state/program_state.h"

namespace quillery::catalogue {

// The window that shows what an import will do: its title, and the numbers of its controls that a
// scripted user reads and presses.
inline constexpr const char* kOtherCatalogueTitle = "Import From Another Catalogue";
enum OtherCatalogueControl : int {
    kOtherFormat = 2,   // the format found and the file's name
    kOtherMapping = 4,  // one row per name of the file's values: where its values go
    kOtherAccount = 5,  // "412 books; 5,936 values: 4,511 in fields, 1,425 in Notes, 0 dropped"
    kOtherBuild = 6,
    kOtherCancel = 7,
};

// Asks for the file (the dialog starts at sourceName), recognises its format, shows the window
// above, and on Build makes the collection beside the file under its name with the extension "QLY",
// the way "Convert From .CSV" does (an existing file is replaced only after the user says Yes; a
// failed import leaves it as it was), then saves the pictures the file carries. Returns the path of
// the new collection, for the catalogue window to open; "" when the user cancelled or the import
// failed, which message boxes have then said. Sets sourceName and targetName.
std::string importFromOtherCatalogue(state::ProgramState& state, dialogs::DialogService& dialogs);

}  // namespace quillery::catalogue
