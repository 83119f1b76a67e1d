// Notes and answers about ISBNs for the catalogue window, from the ISBN rules and the lookup.
#include "catalogue/core/isbn_note.h"

#include <vector>

#include "catalogue/core/duplicate_groups.h"
#include "catalogue/core/held_copies.h"
#include "isbn/isbn.h"
#include "isbn/title_fold.h"
#include "store/warnings.h"

namespace quillery::catalogue {

namespace {

// Turns lookups in a collection into worded text: a note while a book is edited, an answer for one
// ISBN and a duplicates report. The first two gather copies in a local vector and combine what
// they find with isbn::checkNote. A failed read is left out of the note but becomes the whole text
// of the other two. join writes its separator only when both parts have text, so an empty check
// note leaves no stray "; ".
std::string join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "; " + b;
}

}  // namespace

std::string isbnNote(const std::string& path, const store::BookRecord& book, int32_t shown,
                     const dialogs::Wording& words) {
    const std::string isbn = book.isbn.str();
    std::string note = isbn::checkNote(isbn, words);
    std::vector<HeldCopy> copies;
    if (!isbn.empty()) {
        // Clearing on failure keeps anything a failed lookup left behind from being reported as
        // owned.
        if (!copiesWithIsbn(path, isbn, shown, copies).ok()) copies.clear();
    } else if (const std::string key = isbn::titleAuthorKey(book.title.trimmed(), book.author.trimmed());
               !key.empty()) {
        // Without an ISBN, the same title and author (case, accents and punctuation left out).
        std::vector<HeldCopy> books;
        // The pointer test below skips the record being edited, which would otherwise match its
        // own key.
        if (readHeldCopies(path, books).ok())
            for (HeldCopy& b : books)
                if (b.pointer != shown && isbn::titleAuthorKey(b.title, b.author) == key)
                    copies.push_back(std::move(b));
    }
    if (!copies.empty()) {
        // One copy is named, however many match, to keep the note short enough for one line.
        const HeldCopy& c = copies.front();
        // Title "Emma", location "Shelf 2" and borrower "Ann" give "Emma, Shelf 2 (lent to Ann)"
        // in English.
        std::string where = c.title;
        if (!c.location.empty()) where += ", " + c.location;
        if (!c.lentTo.empty()) where += words.say(" (lent to %1)", {c.lentTo});
        note = join(note, words.say("you already have this book: %1", {where}));
    }
    return note;
}

OwnedAnswer ownedAnswer(const std::string& path, std::string_view isbn, const dialogs::Wording& words) {
    std::vector<HeldCopy> copies;
    // No record is being edited here, hence the 0.
    if (records::Status found = copiesWithIsbn(path, isbn, 0, copies); !found.ok())
        return {store::warningErrorText(found, words), false};
    if (copies.empty())
        return {join(words.say("not in the collection", {}), isbn::checkNote(isbn, words)), false};
    std::string text = words.say("already owned:", {});
    for (const HeldCopy& c : copies) text += "\n" + describeCopy(c, words);
    return {text, true};
}

std::string duplicatesText(const std::string& path, const dialogs::Wording& words) {
    std::vector<DuplicateGroup> groups;
    if (records::Status found = findDuplicates(path, groups); !found.ok())
        return store::warningErrorText(found, words);
    return describeGroups(groups, words);
}

}  // namespace quillery::catalogue
