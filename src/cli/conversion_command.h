// What quillery-cli export and import share: their arguments, and the conversion's questions and
// messages turned into standard error and an exit status.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "exchange/conversion_ui.h"

namespace quillery::cli {

struct ConversionCommand {
    const char* name;            // "export", also the name of its progress line
    std::string_view extension;  // of the target when --to is not given
    exchange::ConversionResult (*convert)(const std::string& source, const std::string& target,
                                          exchange::ConversionUi& ui);
    // The number of records the conversion of `source` will copy, for the progress line: 0 when it
    // cannot be told. Asked only when the progress line shows.
    int64_t (*total)(const std::string& source);
};

// Parses `args` (FILE [--to TARGET] [--force] [--quiet], in any order) and runs the conversion. An
// existing target is refused unless --force is given. Progress goes to standard error when it is a
// terminal and --quiet is not given, messages always; on success one line on standard output names
// the target and the record count.
// Returns 0 on success, 1 when the conversion failed or was refused, 2 for wrong arguments.
int runConversion(const ConversionCommand& command, const Args& args);

}  // namespace quillery::cli
