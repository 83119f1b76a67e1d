// A report's title line, read from its page header.
#include "reports/report_title.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "reports/book_values.h"
#include "reports/report_definition.h"
#include "store/book_record.h"

namespace quillery::reports {

namespace {

using reporting::ControlDecl;
using reporting::ControlKind;

// Texts on one row lie within this much of each other's top (thousandths of an inch).
constexpr int kSameRow = 100;

// Words joined by single blanks.
std::string squeezed(const std::string& text) {
    // A blank is skipped while the result is empty or already ends in one, which drops leading
    // blanks and shortens runs; the loop below removes the one that may remain at the end.
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Fallback for a layout without a page header or a header without fixed text. A definition without
// a menuText function gives its plain name; 6 is the length of "Print ".
std::string menuTitle(const ReportDefinition& d, const Captions& captions) {
    std::string text = d.menuText ? d.menuText(captions) : d.name;
    if (text.starts_with("Print ")) text.erase(0, 6);
    return text;
}

}  // namespace

std::string reportTitle(const ReportDefinition& definition, const Captions& captions) {
    const reporting::BandDecl* header = definition.layout ? definition.layout->header : nullptr;
    if (!header) return menuTitle(definition, captions);
    const auto first =
        std::find_if(header->controls.begin(), header->controls.end(),
                     [](const ControlDecl& c) { return c.kind == ControlKind::Text && c.text; });
    if (first == header->controls.end()) return menuTitle(definition, captions);
    std::vector<const ControlDecl*> row;
    // Tops are compared with the first fixed text's: 354 and 365 share a row, a column heading at
    // 875 does not. Pictures are passed over.
    for (const ControlDecl& c : header->controls)
        if ((c.kind == ControlKind::Text || c.kind == ControlKind::Field) &&
            std::abs(c.box.y - first->box.y) < kSameRow)
            row.push_back(&c);
    // Controls need not be declared from left to right; equal left edges keep their declared
    // order.
    std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->box.x < b->box.x; });
    // BookValues wants a book record, and an empty one will do because only FIELD names are looked
    // up.
    const store::BookRecord noBook;
    const BookValues values(noBook, captions);
    std::string title;
    for (const ControlDecl* c : row) {
        if (c->kind == ControlKind::Text) {
            title += std::string(c->text) + " ";
        } else if (c->variable && std::string_view(c->variable).starts_with("FIELD")) {
            // A negative handle means the name was not found; the control then adds nothing.
            if (const int handle = values.find(c->variable); handle >= 0)
                title += values.value(handle).text() + " ";
        }
    }
    return squeezed(title);
}

reporting::PdfInfo reportPdfInfo(const ReportDefinition& definition, const Captions& captions) {
    return {reportTitle(definition, captions), "Quillery"};
}

}  // namespace quillery::reports
