// The import of a comma-delimited file into a new collection file, without any window: the
// window's "Convert From .CSV" and quillery-cli import both run it.
#pragma once

#include <string>

#include "exchange/conversion_ui.h"

namespace quillery::exchange {

// Builds the new collection `target` from the lines of `source`, one record per line in the order
// of the file (the first line becomes the header record). Nothing is checked or recomputed.
// Records are appended without key upkeep and all keys are built in one pass after the last.
//
// An existing `target` is replaced only if ui.confirmReplace() says so (Cancelled otherwise); a
// collection that any program has open is never replaced. Every failure (the file cannot be read,
// a number does not fit, the collection cannot be created or written) is shown through
// ui.message() as "Error: " and the description, followed by a note on what the new collection
// holds, and ends the import (Failed, with the code). No message when the import succeeds.
ConversionResult convertFromCsv(const std::string& source, const std::string& target, ConversionUi& ui);

}  // namespace quillery::exchange
