// The small windows of "do I own it already?": Add by ISBN (typed or scanned), Check ISBN, and the
// list of possible duplicates. A barcode scanner types the digits and Enter, so each window takes an
// ISBN with Enter and is worked without the mouse.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillery::catalogue {

// The controls of these windows that tests and the scanner work name: the ISBN entry, the answer
// under it, and the text of the duplicates window.
enum IsbnWindowControl : int { kIsbnEntry = 2, kIsbnAnswer = 3, kDuplicatesText = 6 };

// The answer for one ISBN typed: what the window shows under the entry ("already owned: ...",
// "Not in the collection", ...), and whether the book is held.
struct IsbnAnswer {
    std::string text;
    bool owned = false;
};

// "Add by ISBN": each ISBN typed with Enter is answered by `answer`. An owned book is shown ("already
// owned: ...") and the window waits for the next ISBN; an ISBN of a book not held closes the window
// and is returned, for a new book to start with it. Close or Escape returns nothing.
std::optional<std::string> addByIsbn(const std::function<IsbnAnswer(const std::string&)>& answer);

// "Check ISBN": every ISBN typed with Enter is answered in the window, which stays until closed.
void checkIsbn(const std::function<IsbnAnswer(const std::string&)>& answer);

// "Possible Duplicates": `text` (one group after another) in a read-only box until closed.
void possibleDuplicates(const std::string& text);

}  // namespace quillery::catalogue
