// quillery-cli find: the books whose record holds a text, by the keys the results tab lists, in its
// order. Exits with 1 and the window's message when nothing matches.
#include <cstdio>
#include <string>

#include "catalogue/core/collection_query.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "store/warnings.h"

namespace quillery::cli {

int runFind(const Args& args) {
    std::vector<std::string> operands;
    bool ignoreCase = false, ignoreAccents = false;
    FilingChoice filing = filingOfSettings();
    const Option order = filingOption(filing), language = languageFieldOption(filing);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--ignore-case") {
            ignoreCase = true;
        } else if (a == "--ignore-accents") {
            ignoreAccents = true;
        } else if (a == order.name || a == language.name) {
            const Option& o = a == order.name ? order : language;
            if (i + 1 == args.size() || !o.take(args[++i])) return 2;
        } else {
            operands.push_back(a);
        }
    }
    // TEXT may begin with a dash ("-1"); the file name may not.
    if (operands.size() != 2 || operands[1].starts_with("-")) return 2;
    const std::string& text = operands[0];
    const std::string& path = operands[1];
    std::vector<std::string> keys;
    if (records::Status found =
            catalogue::findInCollection(path, text, ignoreCase, keys, ignoreAccents, filing.filing());
        !found.ok()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), store::warningErrorText(found).c_str());
        return 1;
    }
    if (keys.empty()) {
        std::fprintf(stderr, "No Matching Books Were Found\n");
        return 1;
    }
    printKeys(keys);
    return 0;
}

}  // namespace quillery::cli
