// The terminal side of a conversion: the progress line, messages on standard error, and the exit
// status.
#include "cli/conversion_command.h"

#include <cstdio>

#include "exchange/target_name.h"

namespace quillery::cli {

// Parses a conversion's arguments, runs the command's convert function and turns its outcome into
// an exit status. runConversion returns 2 before convert is called when parsing fails. During the
// conversion TerminalUi answers the callbacks: nobody is prompted, so --force alone decides
// whether an existing target is replaced.
bool TerminalUi::confirmReplace(const std::string& path) {
    if (!m_force) std::fprintf(stderr, "%s already exists; give --force to replace it\n", path.c_str());
    return m_force;
}

void TerminalUi::message(const std::string& text) {
    // Progress and messages share standard error, so the progress line is interrupted before the
    // text is written.
    m_progress.interrupt();
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool parseConversionArgs(const Args& args, bool fromOther, ConversionArgs& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--force") {
            out.force = true;
        } else if (a == "--quiet") {
            out.quiet = true;
        } else if (fromOther && a == "--dry-run") {
            out.dryRun = true;
        } else if (a == "--to" || (fromOther && a == "--from")) {
            std::string& value = a == "--to" ? out.target : out.from;
            // A non-empty value means the option was already given, so a repeat is refused.
            if (i + 1 == args.size() || !value.empty()) return false;
            // The next argument is taken whatever it looks like: "--to --force" names a target
            // "--force" and does not set force.
            value = args[++i];
            if (value.empty()) return false;
        } else if (a.starts_with("--") || !out.source.empty() || a.empty()) {
            return false;
        } else {
            out.source = a;
        }
    }
    return !out.source.empty() && (!fromOther || !out.from.empty());
}

int runConversion(const ConversionCommand& command, const Args& args) {
    ConversionArgs parsed;
    if (!parseConversionArgs(args, false, parsed)) return 2;
    const std::string& source = parsed.source;
    std::string target = parsed.target;
    const bool force = parsed.force, quiet = parsed.quiet;
    if (target.empty()) target = exchange::targetName(source, command.extension);

    Progress progress(command.name, 0, quiet);
    // Counting the records is skipped when no progress line will show them.
    if (progress.visible()) progress.setTotal(command.total(source));
    TerminalUi ui(force, progress);
    const exchange::ConversionResult r = command.convert(source, target, ui);
    if (r.outcome != exchange::ConversionResult::Outcome::Done) return 1;
    std::printf("%s: %lld records\n", target.c_str(), static_cast<long long>(r.count));
    return 0;
}

}  // namespace quillery::cli
