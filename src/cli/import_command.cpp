// quillery-cli import: a comma-delimited file to a new collection, through the window's own import.
#include "cli/commands.h"
#include "cli/conversion_command.h"
#include "exchange/csv_import.h"
#include "exchange/target_name.h"

namespace quillery::cli {

int runImport(const Args& args) {
    static const ConversionCommand kImport{"quillery-cli import FILE.csv [--to FILE.qly] [--force]",
                                           exchange::kCollectionExtension, exchange::convertFromCsv};
    return runConversion(kImport, args);
}

}  // namespace quillery::cli
