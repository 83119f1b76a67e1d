// The small windows around the shown book: the Find dialog, the notes page, the lending page and
// the full-size picture. The pages edit the record buffer directly; the caller saves the book when
// they close, unless the notes page was left with Escape.
#pragma once

#include <string>

#include "store/book_record.h"

namespace quillery::catalogue {

// GETFINDSTRING: asks for the text to find (at most 20 characters typed) and whether to ignore
// letter case and accents. Cancel blanks `findString`. The variables keep their values between
// searches.
void getFindString(std::string& findString, bool& ignoreCase, bool& ignoreAccents);

// COMMENTWINDOW: "Quillery Notes Page", the notes of the book in `book`. OK (or the close box)
// keeps what was typed and returns true. Escape leaves the notes as they were and returns false,
// after asking whether to drop the changes when there are any (No keeps the page open).
[[nodiscard]] bool commentWindow(store::BookRecord& book);

// LIBRARYWINDOW: "Quillery Librarian Page", to whom and when the book in `book` was lent or given.
void libraryWindow(store::BookRecord& book);

// VIEWGRAPHIC: "Display Graphic", the picture file `path` at its natural size (an empty window of
// 100 by 90 layout units when there is none or it cannot be read).
void viewGraphic(const std::string& path);

}  // namespace quillery::catalogue
