// Grouping live books by canonical ISBN and by folded title and author.
#include "catalogue/core/duplicate_groups.h"

#include <map>

#include "isbn/isbn.h"
#include "isbn/title_fold.h"

namespace quillery::catalogue {

// Puts the books into two maps, one keyed by canonical ISBN and one by folded title and author,
// and makes a group of a key that several books share. findDuplicates feeds it from a collection
// file, and describeGroups puts the result into words. The maps hold pointers into the caller's
// vector, which must not change until the groups have copied their books. Wrong check digits are
// found in a separate pass that needs no grouping.
std::vector<DuplicateGroup> duplicateGroups(const std::vector<HeldCopy>& books) {
    std::map<std::string, std::vector<const HeldCopy*>> byIsbn, byTitle;
    for (const HeldCopy& b : books) {
        // A book with an empty canonical form or folded key is not entered under it, so blank
        // fields do not make books look alike.
        if (std::string c = isbn::canonical(b.isbn); !c.empty()) byIsbn[c].push_back(&b);
        if (std::string k = isbn::titleAuthorKey(b.title, b.author); !k.empty()) byTitle[k].push_back(&b);
    }
    std::vector<DuplicateGroup> groups;
    auto add = [&groups](DuplicateGroup::Basis basis, const std::string& value,
                         const std::vector<const HeldCopy*>& members) {
        DuplicateGroup g{basis, value, {}};
        for (const HeldCopy* m : members) g.books.push_back(*m);
        groups.push_back(std::move(g));
    };
    for (const auto& [value, members] : byIsbn)
        if (members.size() > 1) add(DuplicateGroup::Basis::Isbn, value, members);
    for (const auto& [value, members] : byTitle) {
        bool someWithoutIsbn = false;
        // Two copies with one title and an ISBN each give no group here; a third copy without an
        // ISBN brings all three in.
        for (const HeldCopy* m : members)
            someWithoutIsbn = someWithoutIsbn || isbn::canonical(m->isbn).empty();
        if (members.size() > 1 && someWithoutIsbn) add(DuplicateGroup::Basis::TitleAuthor, value, members);
    }
    return groups;
}

std::string describeGroup(const DuplicateGroup& group, const dialogs::Wording& words) {
    if (group.basis == DuplicateGroup::Basis::Isbn) return words.say("ISBN %1", {group.value});
    std::string v = group.value;
    const size_t bar = v.find(" |");
    // The key has " |" between title and author: "THE HOBBIT |TOLKIEN" becomes "THE HOBBIT /
    // TOLKIEN", and with nothing after the bar only the title is shown.
    if (bar != std::string::npos)
        v = v.substr(0, bar) + (bar + 2 < v.size() ? " / " + v.substr(bar + 2) : "");
    return words.say("title and author %1", {v});
}

std::string describeGroups(const std::vector<DuplicateGroup>& groups, const dialogs::Wording& words) {
    if (groups.empty()) return words.say("No possible duplicates", {}) + "\n";
    std::string text;
    for (const DuplicateGroup& g : groups) {
        text += describeGroup(g, words) + ":\n";
        for (const HeldCopy& c : g.books) text += "  " + describeCopy(c, words) + "\n";
    }
    return text +
           words.count("%n group of possible duplicates", "%n groups of possible duplicates",
                       int64_t(groups.size()), {}) +
           "\n";
}

records::Status findDuplicates(const std::string& path, std::vector<DuplicateGroup>& groups) {
    groups.clear();
    std::vector<HeldCopy> books;
    if (records::Status read = readHeldCopies(path, books); !read.ok()) return read;
    groups = duplicateGroups(books);
    return records::Status();
}

std::vector<std::string> wrongCheckDigits(const std::vector<HeldCopy>& books) {
    std::vector<std::string> notes;
    for (const HeldCopy& b : books) {
        const isbn::Reading r = isbn::read(b.isbn);
        if (r.isIsbn() && !r.checkDigitRight())
            notes.push_back(b.title + ": ISBN " + b.isbn + ": " + isbn::checkNote(b.isbn));
    }
    return notes;
}

}  // namespace quillery::catalogue
