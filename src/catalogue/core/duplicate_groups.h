// Possible duplicates in a collection, and ISBNs whose check digit is wrong: whole-collection findings
// over the live books (held_copies.h), for quillery-cli duplicates and check and for the window's
// Possible Duplicates report.
//
// Two live books are possible duplicates when their ISBNs have one canonical form (isbn::canonical:
// 0261102214 and 978-0-261-10221-7 are one), or when their titles and authors fold alike
// (isbn::titleAuthorKey: case, accents and punctuation left out; "The Hobbit" and "Hobbit, The" stay
// apart) and at least one of them has no ISBN: books that all carry an ISBN are told apart by it
// (two editions of one title are two books).
#pragma once

#include <string>
#include <vector>

#include "catalogue/core/held_copies.h"
#include "platform/dialogs/wording.h"

namespace quillery::catalogue {

struct DuplicateGroup {
    enum class Basis { Isbn, TitleAuthor } basis = Basis::Isbn;
    std::string value;            // the canonical ISBN, or the folded title and author
    std::vector<HeldCopy> books;  // two or more, in the order given
};

// The groups among `books`: first those by ISBN in the order of their canonical form, then those by
// title and author in the order of their folded form.
std::vector<DuplicateGroup> duplicateGroups(const std::vector<HeldCopy>& books);

// The heading of a group: "ISBN 9780261102217" or "title and author THE HOBBIT / TOLKIEN".
std::string describeGroup(const DuplicateGroup& group, const dialogs::Wording& words = dialogs::english());

// The groups as text: each heading with a colon, its books one a line indented by two blanks, then
// "2 groups of possible duplicates" ("No possible duplicates" when there are none), worded by `words`.
std::string describeGroups(const std::vector<DuplicateGroup>& groups,
                           const dialogs::Wording& words = dialogs::english());

// The groups of the collection at `path`, opened to read only (sharing it with every other handle)
// and closed again. 0, or the store's code when the file cannot be opened or read, `groups` then empty.
[[nodiscard]] records::Status findDuplicates(const std::string& path, std::vector<DuplicateGroup>& groups);

// The books among `books` whose field holds an ISBN with a wrong check digit, each with its note
// (isbn::checkNote): "The Hobbit: ISBN 9780261102218: check digit should be 7". Fields that hold no
// ISBN at all are not listed: the field is free text.
std::vector<std::string> wrongCheckDigits(const std::vector<HeldCopy>& books);

}  // namespace quillery::catalogue
