// Rows of a delimited text export (comma- or tab-delimited, a header row first) as source books.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/migrate/source_book.h"
#include "platform/dialogs/wording.h"

namespace quillery::migrate {

using TextRow = std::vector<std::string>;

// Splits `text` into rows of cells at `delimiter`. Rows end at a line feed (a carriage return before
// it is dropped). With `quoted`, a cell that starts with a quotation mark runs to the next single
// one, holding delimiters and line breaks, and two quotation marks stand for one. At most
// `maxRows` rows (0: all). A last line left empty is no row.
std::vector<TextRow> splitRows(std::string_view text, char delimiter, bool quoted, size_t maxRows = 0);

// The header row of `text` (the first row), for recognising a format.
TextRow headerRow(std::string_view text, char delimiter, bool quoted);

// True when `header` holds every name of `names` (compared without regard to case).
bool hasColumns(const TextRow& header, std::initializer_list<std::string_view> names);

// Every row after the first as a book: each non-empty cell under its column's header ("Column 27"
// past the header's last). Rows whose cells are all empty are no books.
void readHeaderTable(std::string_view text, char delimiter, bool quoted, SourceCatalogue& out);

// readHeaderTable() as a format's reader: comma-delimited with quotation marks, or tab-delimited
// without. They never fail.
struct SourceFile;
std::string readCommaTable(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording& words);
std::string readTabTable(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording& words);

// Compares without regard to ASCII letter case.
bool sameName(std::string_view a, std::string_view b);

}  // namespace quillery::migrate
