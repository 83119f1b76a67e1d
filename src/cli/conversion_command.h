// What quillery-cli export and import share: their arguments, and the conversion's questions and
// messages turned into standard error and an exit status.
#pragma once

#include <string>
#include <string_view>

#include "cli/commands.h"
#include "exchange/conversion_ui.h"

namespace quillery::cli {

struct ConversionCommand {
    const char* usage;           // "quillery-cli export FILE.qly [--to FILE.csv] [--force]"
    std::string_view extension;  // of the target when --to is not given
    exchange::ConversionResult (*convert)(const std::string& source, const std::string& target,
                                          exchange::ConversionUi& ui);
};

// Parses `args` (FILE [--to TARGET] [--force], in any order) and runs the conversion. An existing
// target is refused unless --force is given. Progress goes to standard error when it is a terminal,
// messages always; on success one line on standard output names the target and the record count.
// Returns 0 on success, 1 when the conversion failed or was refused, 2 for wrong arguments.
int runConversion(const ConversionCommand& command, const Args& args);

}  // namespace quillery::cli
