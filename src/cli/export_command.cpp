// quillery-cli export: a collection to a comma-delimited file, through the window's own export, read
// beside other processes that have the collection open.
#include "cli/commands.h"
#include "cli/conversion_command.h"
#include "cli/record_totals.h"
#include "exchange/csv_export.h"
#include "exchange/target_name.h"

namespace quillery::cli {

int runExport(const Args& args) {
    static const ConversionCommand kExport{"export", exchange::kCsvExtension, exchange::convertToCsvBeside,
                                           collectionRecords};
    return runConversion(kExport, args);
}

}  // namespace quillery::cli
