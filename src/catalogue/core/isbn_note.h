// The quiet notes about a book's ISBN that the catalogue window shows in its status line after the
// ISBN field is left, and the answers of Add by ISBN and Check ISBN. Nothing here refuses a value or
// changes the file: the ISBN field stays free text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialogs/wording.h"
#include "store/book_record.h"

namespace quillery::catalogue {

// The note for the ISBN of `book`, shown while the record at `shown` (0 for none) is being edited:
// "check digit should be 7", "not an ISBN", "you already have this book: The Hobbit, Study shelf 2
// (lent to Ann)" when another live book of the collection at `path` has the same ISBN in any
// spelling (for a book without an ISBN: the same title and author, folded as isbn::titleAuthorKey
// folds them), both joined by "; ", or empty. A collection that cannot be read gives no "already have".
std::string isbnNote(const std::string& path, const store::BookRecord& book, int32_t shown,
                     const dialogs::Wording& words = dialogs::english());

// The answer for an ISBN typed or scanned: `owned` with "already owned: The Hobbit (Tolkien) - ISBN
// ... - Study shelf 2 - lent to Ann" (one line a copy) when a live book has it, else "not in the
// collection" (with the note of a wrong check digit, if any). Both worded by `words`.
struct OwnedAnswer {
    std::string text;
    bool owned = false;
};
OwnedAnswer ownedAnswer(const std::string& path, std::string_view isbn,
                        const dialogs::Wording& words = dialogs::english());

// The possible duplicates of the collection at `path` as describeGroups() writes them, or the store's
// message when the file cannot be read; worded by `words`.
std::string duplicatesText(const std::string& path, const dialogs::Wording& words = dialogs::english());

}  // namespace quillery::catalogue
