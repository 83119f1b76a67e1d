// libFuzzer target for the command lines of both programs: any arguments must be read without a
// crash or undefined behaviour, and what is read keeps its promises:
//   - quillery: the toolkit's options are taken out as a subsequence of the arguments, and taking
//     them out again changes nothing; a collection named is one of the arguments as given, and after
//     "--" any name is a collection, a leading "-" too;
//   - quillery-cli: a command's operands and option values are arguments as given (an operand never
//     starts with "-"), a switch is only set by its name, and at a refused value reading stops;
//     export and import take their FILE and --to from the arguments, never an option for a FILE.
//
// Input: the arguments, each ended by a zero byte (no argument can hold one).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "cli/conversion_command.h"
#include "cli/options.h"

using namespace quillery;

namespace {

bool contains(const std::vector<std::string>& args, const std::string& s) {
    return std::find(args.begin(), args.end(), s) != args.end();
}

bool subsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    size_t i = 0;
    for (const std::string& w : whole)
        if (i < part.size() && part[i] == w) ++i;
    return i == part.size();
}

void checkWindowProgram(const std::vector<std::string>& args) {
    const std::vector<std::string> kept = app::withoutToolkitOptions(args);
    if (!subsequence(kept, args) || app::withoutToolkitOptions(kept) != kept) __builtin_trap();
    const app::CommandLine line = app::readCommandLine(kept);
    switch (line.action) {
        case app::CommandLine::Action::Run:
            if (!line.collection.empty() && !contains(kept, line.collection)) __builtin_trap();
            break;
        case app::CommandLine::Action::Wrong:
            if (!contains(kept, line.wrong)) __builtin_trap();
            break;
        case app::CommandLine::Action::Help:
            if (!contains(kept, "--help") && !contains(kept, "-h")) __builtin_trap();
            break;
        case app::CommandLine::Action::Version:
            if (!contains(kept, "--version")) __builtin_trap();
            break;
    }
    // Any name after "--" is the collection, and a file's name survives the toolkit's options.
    if (!args.empty() && !args[0].empty()) {
        const std::vector<std::string> named = {"--", args[0]};
        const app::CommandLine after = app::readCommandLine(app::withoutToolkitOptions(named));
        if (after.action != app::CommandLine::Action::Run || after.collection != args[0]) __builtin_trap();
    }
}

void checkCommandOptions(const std::vector<std::string>& args) {
    bool quiet = false, force = false;
    std::string pdf, name, path;
    int from = 0;
    size_t takes = 0;
    bool refused = false, readAfterRefusal = false;
    const cli::Option table[] = {
        cli::switchOption("--quiet", quiet),
        cli::switchOption("--force", force),
        cli::textOption("--pdf", pdf),
        {"--from", true,
         [&](const std::string& v) {
             ++takes;
             if (refused) readAfterRefusal = true;
             if (v.empty() || v.size() > 4 ||
                 !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                 refused = true;
                 return false;
             }
             from = std::stoi(v);
             return true;
         }},
    };
    std::string* const operands[] = {&name, &path};
    const bool ok = cli::readOptions(args, table, operands);
    if (readAfterRefusal || (ok && refused)) __builtin_trap();
    if (quiet && !contains(args, "--quiet")) __builtin_trap();
    if (force && !contains(args, "--force")) __builtin_trap();
    if (!pdf.empty() && !contains(args, pdf)) __builtin_trap();
    for (const std::string* s : operands)
        if (!s->empty() && (s->starts_with("-") || !contains(args, *s))) __builtin_trap();
    if (ok && !path.empty() && name.empty()) __builtin_trap();  // operands fill in order
    if (takes > size_t(std::count(args.begin(), args.end(), "--from"))) __builtin_trap();
}

void checkConversion(const std::vector<std::string>& args) {
    for (const bool fromOther : {false, true}) {
        cli::ConversionArgs parsed;
        if (!cli::parseConversionArgs(args, fromOther, parsed)) continue;
        if (parsed.source.empty() || parsed.source.starts_with("--") || !contains(args, parsed.source))
            __builtin_trap();
        if (!parsed.target.empty() && !contains(args, parsed.target)) __builtin_trap();
        if (fromOther ? parsed.from.empty() : !parsed.from.empty()) __builtin_trap();
        if (parsed.force && !contains(args, "--force")) __builtin_trap();
        if (parsed.dryRun && (!fromOther || !contains(args, "--dry-run"))) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + size;
    while (p < end) {
        const char* zero = std::find(p, end, '\0');
        args.emplace_back(p, zero);
        p = zero == end ? end : zero + 1;
    }
    checkWindowProgram(args);
    checkCommandOptions(args);
    checkConversion(args);
    return 0;
}
