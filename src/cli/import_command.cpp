// quillery-cli import: a comma-delimited file to a new collection, through the window's own import.
#include "cli/commands.h"
#include "cli/conversion_command.h"
#include "cli/record_totals.h"
#include "exchange/csv_import.h"
#include "exchange/target_name.h"

namespace quillery::cli {

int runImport(const Args& args) {
    // With --from, the file is another catalogue's export, not our own comma-delimited file: its
    // readers are built on Qt Core.
    for (const std::string& a : args)
        if (a == "--from") return runQtCommand("import", args);
    static const ConversionCommand kImport{"import", exchange::kCollectionExtension, exchange::convertFromCsv,
                                           csvRecords};
    return runConversion(kImport, args);
}

}  // namespace quillery::cli
