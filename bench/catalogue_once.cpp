// catalogue_once: one command of the catalogue's logic on a collection, in a program that links
// nothing but that logic and the store, so that what the comparison scripts time beside grep and
// the sqlite3 shell is the command and not the start of a program built on the window toolkit
// (quillery-cli loads the toolkit and the picture libraries, which alone take tens of
// milliseconds to start; the scripts time it too).
//
//   catalogue_once open FILE.qly [--library] [--switch] [--language-field NAME]
//                                                    the window's opening: the purge pass in its
//                                                    transaction, the list of every book, the
//                                                    categories and authors; prints the counts.
//                                                    --library: in library filing (the locale's);
//                                                    --switch: then the switch to author order;
//                                                    --language-field: titles take their language
//                                                    from that field (its stored name, CUSTOM1)
//   catalogue_once find TEXT FILE.qly [--ignore-case]  the search the window and quillery-cli find
//                                                    run; prints the keys of the results tab
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/core/catalogue.h"
#include "catalogue/core/collection_query.h"
#include "null_view.h"
#include "platform/dialogs/quiet_dialogs.h"
#include "platform/filing/library_filing.h"
#include "platform/records/error.h"

using namespace quillery;

namespace {

int usage() {
    std::fprintf(
        stderr,
        "usage: catalogue_once open FILE.qly [--library] [--switch] [--language-field NAME] | catalogue_once "
        "find TEXT FILE.qly "
        "[--ignore-case]\n");
    return 2;
}

// The lists are left for the end of the process to drop, as after the window's first opening:
// what is timed is the opening, not a teardown.
[[noreturn]] void openOnce(const std::string& path, bool library, bool switchOrder,
                           const std::string& languageField) {
    static bench::NullView view;
    static dialogs::QuietDialogs dialogs;
    auto* cat = new catalogue::Catalogue(view, dialogs);
    if (library) (void)cat->switchFiling(&filing::LibraryFiling::ofEnvironment(languageField));
    cat->setCollection(path);
    cat->reloadCollection();
    if (switchOrder) cat->switchSortOrder(true);
    std::printf("%d books, %d categories, %d authors\n", cat->state().allQueue.size(),
                cat->state().categoryQueue.size(), cat->state().authorQueue.size());
    cat->closeCollection();
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "open") == 0) {
        bool library = false, switchOrder = false;
        std::string languageField;
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--library") == 0)
                library = true;
            else if (std::strcmp(argv[i], "--switch") == 0)
                switchOrder = true;
            else if (std::strcmp(argv[i], "--language-field") == 0 && i + 1 < argc)
                languageField = argv[++i];
            else
                return usage();
        }
        openOnce(argv[2], library, switchOrder, languageField);
    }
    if ((argc == 4 || (argc == 5 && std::strcmp(argv[4], "--ignore-case") == 0)) &&
        std::strcmp(argv[1], "find") == 0) {
        std::vector<std::string> keys;
        if (catalogue::findInCollection(argv[3], argv[2], argc == 5, keys) != 0) {
            std::fprintf(stderr, "%s: %s\n", argv[3], records::errorText().c_str());
            return 1;
        }
        for (const std::string& k : keys) std::printf("%s\n", k.c_str());
        return keys.empty() ? 1 : 0;
    }
    return usage();
}
