// quillery-cli: the batch companion of the catalogue window, for scripts, backups and tests.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

struct Command {
    const char* name;
    int (*run)(const quillery::cli::Args&);
    const char* usage;
};

const Command kCommands[] = {
    {"create", quillery::cli::runCreate, "create FILE.qly"},
    {"check", quillery::cli::runCheck, "check FILE.qly [--repair]"},
#ifdef QUILLERY_CLI_EXCHANGE
    {"export", quillery::cli::runExport, "export FILE.qly [--to FILE.csv] [--force]"},
    {"import", quillery::cli::runImport, "import FILE.csv [--to FILE.qly] [--force]"},
#endif
#ifdef QUILLERY_CLI_CATALOGUE
    {"list", quillery::cli::runList, "list FILE.qly [--by-author]"},
    {"find", quillery::cli::runFind, "find TEXT FILE.qly [--ignore-case]"},
#endif
};

int usage() {
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : kCommands) std::fprintf(stderr, "  quillery-cli %s\n", c.usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const auto& c : kCommands) {
        if (std::strcmp(argv[1], c.name) == 0) return c.run(quillery::cli::Args(argv + 2, argv + argc));
    }
    return usage();
}
