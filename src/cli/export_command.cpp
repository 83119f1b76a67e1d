// quillery-cli export: a collection to a comma-delimited file, through the window's own export.
#include "cli/commands.h"
#include "cli/conversion_command.h"
#include "exchange/csv_export.h"
#include "exchange/target_name.h"

namespace quillery::cli {

int runExport(const Args& args) {
    static const ConversionCommand kExport{"quillery-cli export FILE.qly [--to FILE.csv] [--force]",
                                           exchange::kCsvExtension, exchange::convertToCsv};
    return runConversion(kExport, args);
}

}  // namespace quillery::cli
