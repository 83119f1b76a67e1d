// The export of a collection file to a comma-delimited file, without any window: the window's
// "Convert To .CSV" and quillery-cli export both run it.
#pragma once

#include <string>

#include "exchange/conversion_ui.h"

namespace quillery::exchange {

// Writes every record of the collection `source`, in physical order and the header record first,
// as one line of the new comma-delimited file `target`. The collection is opened through a file
// object of its own, read only and keeping other processes from writing it meanwhile; a collection
// this program already has open elsewhere can be exported.
//
// An existing `target` is replaced only if ui.confirmReplace() says so (Cancelled otherwise). Every
// failure (the collection cannot be opened or read, the file cannot be created or written) is shown
// through ui.message() as "Error: " and the description, followed by a note on what the target
// keeps, and ends the export (Failed, with the code). No message when the export succeeds.
ConversionResult convertToCsv(const std::string& source, const std::string& target, ConversionUi& ui);

}  // namespace quillery::exchange
