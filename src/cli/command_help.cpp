// The texts of quillery-cli --help, COMMAND --help, --version and of a wrong call, all made from
// the command table, so that a command's usage and options are written in one place.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/command.h"

namespace quillery::cli {

namespace {

// Formats help and usage text from Command entries. The help functions write to the stream they
// are given, with option lists passing through optionRows and printRows to be aligned, while the
// usageError overloads write to standard error and return the status for wrong arguments.
constexpr const char* kProgram = "quillery-cli";

constexpr const char* kExitStatus =
    "Exit status:\n"
    "  0  success\n"
    "  1  the command failed; the message on standard error says why\n"
    "  2  wrong arguments; the usage is printed\n";

// right stays empty for a line without a tab, and printRows then prints left alone, without
// padding.
struct Row {
    std::string left, right;
};

// Rows of "OPTION\tTEXT" lines.
std::vector<Row> optionRows(const char* options) {
    // options must not be null, since a std::string is built from it; an empty string gives no
    // rows.
    std::vector<Row> rows;
    std::string text = options;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        const size_t tab = line.find('\t');
        // Empty lines are skipped. Without a tab, substr(0, npos) takes the whole line as the
        // option.
        if (!line.empty())
            rows.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
        // Steps over the newline: in "--force\treplace an existing FILE.qly\n--quiet\tno progress
        // line" the newline is at 36, so the next line starts at 37. After a last line without a
        // newline, at passes the end and the loop stops.
        at = end + 1;
    }
    return rows;
}

void printRows(std::FILE* out, const std::vector<Row>& rows) {
    // The widest left column sets the padding for all rows: beside "-h, --help" (10 bytes),
    // "--version" (9) gets one space more before the two-space gap. Sizes are bytes, so the
    // columns line up only for ASCII options.
    size_t width = 0;
    for (const Row& r : rows) width = std::max(width, r.left.size());
    for (const Row& r : rows) {
        if (r.right.empty())
            std::fprintf(out, "  %s\n", r.left.c_str());
        else
            std::fprintf(out, "  %-*s  %s\n", int(width), r.left.c_str(), r.right.c_str());
    }
}

}  // namespace

const char* version() { return QUILLERY_VERSION; }

void printHelp(std::FILE* out, std::span<const Command> commands) {
    std::fprintf(out,
                 "Usage: %s COMMAND [ARGUMENTS]\n       %s COMMAND --help\n       %s --help | --version\n\n",
                 kProgram, kProgram, kProgram);
    std::fprintf(out, "The batch companion of the Quillery book catalogue: collections from scripts.\n\n");
    std::fprintf(out, "Commands:\n");
    for (const Command& c : commands) std::fprintf(out, "  %s\n      %s\n", c.usage, c.summary);
    std::fprintf(out, "\nOptions:\n");
    printRows(out, {{"-h, --help", "show this help, or after a COMMAND that command's help"},
                    {"--version", "show the version"}});
    std::fprintf(out, "\n%s", kExitStatus);
}

void printCommandHelp(std::FILE* out, const Command& command) {
    std::fprintf(out, "Usage: %s %s\n\n", kProgram, command.usage);
    // An empty summary drops this paragraph; the full stop is added here, so the table's text goes
    // without one.
    if (*command.summary) std::fprintf(out, "%s %s: %s.\n\n", kProgram, command.name, command.summary);
    std::vector<Row> rows = optionRows(command.options);
    // Added before printing so that it counts towards the column width and the list is never
    // empty.
    rows.push_back({"-h, --help", "show this help"});
    std::fprintf(out, "Options:\n");
    printRows(out, rows);
    std::fprintf(out, "\n%s", kExitStatus);
}

int usageError(std::span<const Command> commands) {
    std::fprintf(stderr, "Usage:\n");
    for (const Command& c : commands) std::fprintf(stderr, "  %s %s\n", kProgram, c.usage);
    std::fprintf(stderr, "Try '%s --help' for more information.\n", kProgram);
    return 2;
}

int usageError(const Command& command) {
    std::fprintf(stderr, "Usage: %s %s\n", kProgram, command.usage);
    std::fprintf(stderr, "Try '%s %s --help' for more information.\n", kProgram, command.name);
    return 2;
}

}  // namespace quillery::cli
