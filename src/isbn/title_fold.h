// The folded form of a title and an author, in which two books count as the same when they have no
// ISBN to compare: letter case, accents and punctuation are left out, words keep their order. So
// "The Hobbit" and "the hobbit." fold alike, and "Tolkien, J.R.R." matches "Tolkien, J. R. R."
// only where the blanks agree too; "The Hobbit" and "Hobbit, The" stay apart (articles are not moved).
#pragma once

#include <string>
#include <string_view>

namespace quillery::isbn {

// `text` (UTF-8) upper-cased, with the accents of Latin letters left off (É to E, ß to SS, Æ to AE),
// apostrophes dropped, every other run of punctuation, symbols and blanks made one blank, and no
// blank at either end. Letters of other scripts are upper-cased and kept. Never fails: bytes that are
// not UTF-8 are kept as they are.
std::string folded(std::string_view text);

// The folded title and author of a book, joined so that no title-author pair folds like another:
// empty when the title folds to nothing.
std::string titleAuthorKey(std::string_view title, std::string_view author);

}  // namespace quillery::isbn
