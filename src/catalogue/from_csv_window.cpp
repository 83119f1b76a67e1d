// FROMCSV: the File menu's import of a comma-delimited file into a new collection.
#include <string>

#include "catalogue/conversion_window.h"
#include "catalogue/csv_windows.h"
#include "exchange/csv_import.h"
#include "exchange/target_name.h"

namespace quillery::catalogue {

void fromCsv(state::ProgramState& state, dialogs::DialogService& dialogs) {
    const auto chosen = dialogs.openFile({.title = "Select File to Convert from .CSV",
                                          .filter = "Comma-Delimited|*.CSV|ALL|*.*",
                                          .initial = state.sourceName.str(),
                                          .folder = dialogs::folderOf(state.collectionPath.str())});
    if (chosen) importCsv(state, dialogs, *chosen);
}

void importCsv(state::ProgramState& state, dialogs::DialogService& dialogs, const std::string& csv) {
    // The conversion works on the whole path; the path variables hold what fits in them.
    const std::string target = exchange::targetName(csv, exchange::kCollectionExtension);
    state.sourceName = csv;
    state.csvFile = csv;
    state.conversionCollectionPath = target;
    state.targetName = target;

    ConversionWindowUi ui(dialogs, false);
    exchange::CsvImport job(ui);
    if (!job.start(csv, target)) return;
    runProgressWindow(kProgress1Window, job);
}

}  // namespace quillery::catalogue
