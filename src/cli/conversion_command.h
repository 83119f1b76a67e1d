// What quillery-cli export and import share: their arguments, and the conversion's questions and
// messages turned into standard error and an exit status.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/progress.h"
#include "exchange/conversion_ui.h"

namespace quillery::cli {

// A conversion's questions and messages on a terminal: an existing target is replaced only with
// --force (`force`), progress goes to `progress`, messages to standard error.
class TerminalUi : public exchange::ConversionUi {
  public:
    TerminalUi(bool force, Progress& progress) : m_force(force), m_progress(progress) {}

    bool confirmReplace(const std::string& path) override;
    void progress(int64_t count) override { m_progress.update(count); }
    void message(const std::string& text) override;
    void finished() override { m_progress.finish(); }

  private:
    bool m_force;
    Progress& m_progress;
};

struct ConversionCommand {
    const char* name;            // "export", also the name of its progress line
    std::string_view extension;  // of the target when --to is not given
    exchange::ConversionResult (*convert)(const std::string& source, const std::string& target,
                                          exchange::ConversionUi& ui);
    // The number of records the conversion of `source` will copy, for the progress line: 0 when it
    // cannot be told. Asked only when the progress line shows.
    int64_t (*total)(const std::string& source);
};

// The arguments of export and import: FILE [--to TARGET] [--force] [--quiet], in any order; with
// `fromOther` also --from FORMAT and --dry-run (the import of another catalogue's export).
struct ConversionArgs {
    std::string source, target, from;
    bool force = false, quiet = false, dryRun = false;
};
// False for wrong arguments: an unknown option, a second FILE, an option without its value.
bool parseConversionArgs(const Args& args, bool fromOther, ConversionArgs& out);

// Parses `args` (FILE [--to TARGET] [--force] [--quiet], in any order) and runs the conversion. An
// existing target is refused unless --force is given. Progress goes to standard error when it is a
// terminal and --quiet is not given, messages always; on success one line on standard output names
// the target and the record count.
// Returns 0 on success, 1 when the conversion failed or was refused, 2 for wrong arguments.
int runConversion(const ConversionCommand& command, const Args& args);

}  // namespace quillery::cli
