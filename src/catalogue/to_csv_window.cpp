// TOCSV: the File menu's export of a collection to a comma-delimited file.
#include <string>

#include "catalogue/conversion_window.h"
#include "catalogue/csv_windows.h"
#include "exchange/csv_export.h"
#include "exchange/target_name.h"

namespace quillery::catalogue {

void toCsv(state::ProgramState& state, dialogs::DialogService& dialogs) {
    const auto chosen = dialogs.openFile({.title = "Select File to Convert to .CSV",
                                          .filter = "Quillery|*.QLY|ALL|*.*",
                                          .initial = state.sourceName.str(),
                                          .folder = dialogs::folderOf(state.collectionPath.str())});
    if (!chosen) return;
    // The conversion works on the whole path; the path variables hold what fits in them.
    const std::string target = exchange::targetName(*chosen, exchange::kCsvExtension);
    state.sourceName = *chosen;
    state.conversionCollectionPath = *chosen;
    state.csvFile = target;
    state.targetName = target;

    ConversionWindowUi ui(dialogs, true);
    exchange::CsvExport job(ui);
    if (!job.start(*chosen, target)) return;
    runProgressWindow(kProgressWindow, job);
}

}  // namespace quillery::catalogue
