// A small reader of delimited rows: the exports of other catalogues quote as spreadsheets do.
#include "exchange/migrate/delimited_text.h"

#include <algorithm>
#include <cctype>

#include "exchange/migrate/source_file.h"

namespace quillery::migrate {

// Scans delimited text once, front to back, and turns each row after the header into a book.
// splitRows() serves both uses: headerRow() stops it after one row, so that hasColumns() can
// recognise a format, and readHeaderTable() runs it to the end of the text. The two readers at the
// end differ only in the delimiter and in whether quotation marks have a meaning.
std::vector<TextRow> splitRows(std::string_view text, char delimiter, bool quoted, size_t maxRows) {
    std::vector<TextRow> rows;
    TextRow row;
    std::string cell;
    size_t i = 0;
    const size_t n = text.size();
    // A moved-from string or vector has no promised content, so both are cleared before the next
    // row uses them.
    auto endRow = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        rows.push_back(std::move(row));
        row.clear();
    };
    while (i < n && (maxRows == 0 || rows.size() < maxRows)) {
        // A mark opens a quoted stretch only while the cell is still empty, so 5" disk keeps its
        // mark. A stretch that is not closed runs to the end of the text.
        if (quoted && text[i] == '"' && cell.empty()) {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    // The cell "say ""hi""" becomes say "hi": each pair gives one mark, and the
                    // last mark, standing alone, closes.
                    if (i + 1 < n && text[i + 1] == '"') {
                        cell.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell.push_back(text[i++]);
            }
            // Anything after the closing mark up to the delimiter belongs to the cell.
            continue;
        }
        const char c = text[i];
        if (c == delimiter) {
            row.push_back(std::move(cell));
            cell.clear();
            ++i;
        } else if (c == '\n') {
            if (!cell.empty() && cell.back() == '\r') cell.pop_back();
            endRow();
            ++i;
        } else {
            cell.push_back(c);
            ++i;
        }
    }
    // The text a,b without a line feed leaves a in `row` and b in `cell`; they still make a row
    // here.
    if (!cell.empty() || !row.empty()) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        if (maxRows == 0 || rows.size() < maxRows) endRow();
    }
    return rows;
}

TextRow headerRow(std::string_view text, char delimiter, bool quoted) {
    std::vector<TextRow> rows = splitRows(text, delimiter, quoted, 1);
    return rows.empty() ? TextRow() : std::move(rows.front());
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower() is undefined for a negative char, which bytes above 127 can be, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool hasColumns(const TextRow& header, std::initializer_list<std::string_view> names) {
    return std::all_of(names.begin(), names.end(), [&](std::string_view name) {
        return std::any_of(header.begin(), header.end(),
                           [&](const std::string& h) { return sameName(h, name); });
    });
}

void readHeaderTable(std::string_view text, char delimiter, bool quoted, SourceCatalogue& out) {
    std::vector<TextRow> rows = splitRows(text, delimiter, quoted);
    if (rows.empty()) return;
    const TextRow& header = rows.front();
    for (size_t r = 1; r < rows.size(); ++r) {
        SourceBook book;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            std::string& value = rows[r][c];
            if (value.empty()) continue;
            // `c` counts from 0 and the name from 1: with three headers, a fourth cell is "Column
            // 4". A blank header cell gets such a name too.
            std::string name =
                c < header.size() && !header[c].empty() ? header[c] : "Column " + std::to_string(c + 1);
            book.add(std::move(name), std::move(value));
        }
        if (!book.values.empty()) out.books.push_back(std::move(book));
    }
}

std::string readCommaTable(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording&) {
    readHeaderTable(file.text, ',', true, out);
    return {};
}

std::string readTabTable(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording&) {
    readHeaderTable(file.text, '\t', false, out);
    return {};
}

}  // namespace quillery::migrate
