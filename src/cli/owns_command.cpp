// quillery-cli owns and duplicates: "do I own it already?" for an ISBN in any spelling or for words of
// a title and author, and the groups of books that may be the same book twice.
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/core/duplicate_groups.h"
#include "catalogue/core/held_copies.h"
#include "cli/commands.h"
#include "isbn/isbn.h"
#include "store/warnings.h"

namespace quillery::cli {

namespace {

int fail(const std::string& path, const records::Status& status) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), store::warningErrorText(status).c_str());
    return 1;
}

}  // namespace

int runOwns(const Args& args) {
    // The wanted text may begin with a dash; the file name may not.
    if (args.size() != 2 || args[1].starts_with("-")) return 2;
    const std::string& wanted = args[0];
    const std::string& path = args[1];
    std::vector<catalogue::HeldCopy> copies;
    // Whatever reads as an ISBN, even with a wrong check digit, is looked up as one; anything else
    // as words of a title and author.
    const bool byIsbn = isbn::read(wanted).isIsbn();
    const records::Status found = byIsbn ? catalogue::copiesWithIsbn(path, wanted, 0, copies)
                                         : catalogue::copiesMatching(path, wanted, copies);
    if (!found.ok()) return fail(path, found);
    if (copies.empty()) {
        std::printf("Not in the collection\n");
        return 1;
    }
    std::printf(copies.size() == 1 ? "1 copy held\n" : "%zu copies held\n", copies.size());
    for (const catalogue::HeldCopy& c : copies) std::printf("%s\n", catalogue::describeCopy(c).c_str());
    return 0;
}

int runDuplicates(const Args& args) {
    if (args.size() != 1 || args[0].starts_with("-")) return 2;
    const std::string& path = args[0];
    std::vector<catalogue::DuplicateGroup> groups;
    if (records::Status found = catalogue::findDuplicates(path, groups); !found.ok())
        return fail(path, found);
    std::fputs(catalogue::describeGroups(groups).c_str(), stdout);
    return 0;
}

}  // namespace quillery::cli
