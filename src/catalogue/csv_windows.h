// The two procedures of the File menu that convert between a collection and a comma-delimited
// file: each asks for the file to convert, writes the target beside it and shows its progress.
#pragma once

#include <string>

#include "platform/dialogs/dialog_service.h"
#include "state/program_state.h"

namespace quillery::catalogue {

// TOCSV: "Convert To .CSV (comma-delimited) File...". Asks for a collection (the dialog starts at
// sourceName), writes every record of it to the same name with the extension "CSV", and sets
// sourceName, conversionCollectionPath, csvFile and targetName. The collection open in the catalogue window
// may be chosen; it is read through a file object of its own and left as it is.
void toCsv(state::ProgramState& state, dialogs::DialogService& dialogs);

// FROMCSV: "Convert From .CSV (comma-delimited) File...". Asks for a comma-delimited file (the
// dialog starts at sourceName), builds a new collection under the same name with the extension
// "QLY", and sets sourceName, csvFile, conversionCollectionPath and targetName. The new collection is not
// opened.
void fromCsv(state::ProgramState& state, dialogs::DialogService& dialogs);
// The same import of the comma-delimited file `csv`, already chosen (dropped on the window): the
// same progress window, questions and messages, and the same variables set.
void importCsv(state::ProgramState& state, dialogs::DialogService& dialogs, const std::string& csv);

}  // namespace quillery::catalogue
