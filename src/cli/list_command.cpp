// quillery-cli list: the keys the catalogue window lists for a collection, one per line, without
// changing the file (what an opening would purge is passed over, not deleted).
#include <cstdio>
#include <string>

#include "catalogue/core/collection_query.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "store/warnings.h"

namespace quillery::cli {

int runList(const Args& args) {
    std::string path;
    bool byAuthor = false;
    FilingChoice filing = filingOfSettings();
    const Option options[] = {switchOption("--by-author", byAuthor), filingOption(filing),
                              languageFieldOption(filing)};
    std::string* const operands[] = {&path};
    if (!readOptions(args, options, operands) || path.empty()) return 2;
    std::vector<std::string> keys;
    if (records::Status listed = catalogue::listCollection(path, byAuthor, keys, filing.filing());
        !listed.ok()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), store::warningErrorText(listed).c_str());
        return 1;
    }
    printKeys(keys);
    return 0;
}

void printKeys(const std::vector<std::string>& keys) {
    for (const auto& k : keys) {
        std::fwrite(k.data(), 1, k.size(), stdout);
        std::fputc('\n', stdout);
    }
}

}  // namespace quillery::cli
