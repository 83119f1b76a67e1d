// "Do I own it already?": the live books of a collection that carry an ISBN in any spelling, or whose
// title and author hold some words, with where they stand and who has them. quillery-cli owns, the
// catalogue window's ISBN note and Add by ISBN ask through here; none of them changes the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/wording.h"
#include "platform/records/keyed_file.h"
#include "platform/records/status.h"

namespace quillery::catalogue {

// What the questions about owning a book tell of one live book (not marked deleted, with a title).
struct HeldCopy {
    int32_t pointer = 0;
    std::string title, author, isbn, location, lentTo, givenTo;
};

// One line for a copy: "The Hobbit (Tolkien) - ISBN 0261102214 - Study shelf 2 - lent to Ann"; the
// parts whose field is blank are left out; worded by `words`.
std::string describeCopy(const HeldCopy& copy, const dialogs::Wording& words = dialogs::english());

// Every live book of the open `file` after its header, in physical order, with the fields above. The
// record buffer is filled in passing and left holding the last record read. 0, or the code of the read
// that failed (with the store's message; `books` is then empty).
[[nodiscard]] records::Status readHeldCopies(records::KeyedFile& file, std::vector<HeldCopy>& books);
// The same of the collection at `path`, opened to read only (sharing it with every other handle, the
// window's own too) and closed again; also 2, 5, 47, ... when it cannot be opened.
[[nodiscard]] records::Status readHeldCopies(const std::string& path, std::vector<HeldCopy>& books);

// The live books of the collection at `path` whose ISBN has the canonical form (isbn::canonical) of
// `isbnText`, in physical order, leaving out the record at `except` (the book being edited; 0 for
// none). The file is opened to read only, sharing it with every other handle (the window's own too),
// and closed again. An empty `isbnText` finds nothing. 0, or the store's code when the file cannot be
// opened or read (2, 5, 47, 90, ...) with `copies` empty.
[[nodiscard]] records::Status copiesWithIsbn(const std::string& path, std::string_view isbnText,
                                             int32_t except, std::vector<HeldCopy>& copies);

// The live books of the collection at `path` whose folded title and author (isbn::folded) hold every
// word of the folded `text`, each as a whole word, in physical order. A text that folds to nothing
// finds nothing. Fails as copiesWithIsbn().
[[nodiscard]] records::Status copiesMatching(const std::string& path, std::string_view text,
                                             std::vector<HeldCopy>& copies);

}  // namespace quillery::catalogue
