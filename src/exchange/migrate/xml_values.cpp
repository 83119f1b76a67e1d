// The shared walk over XML elements.
#include "exchange/migrate/xml_values.h"

#include <vector>

#include "exchange/migrate/catalogue_format.h"

namespace quillery::migrate {

namespace {

// Flattens an element into named values by recursion. Each child is consumed whole, by
// elementText() or by a nested readElementValues(), so the end tag that stops a loop is the
// element's own.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        // An empty column leaves no separator: "A", "", "B" gives "A :: B".
        if (p.empty()) continue;
        if (!out.empty()) out += " :: ";
        out += p;
    }
    return out;
}

}  // namespace

void readElementValues(markup::XmlStream& xml, const std::string& name, SourceBook& book) {
    using Token = markup::XmlStream::Token;
    std::string text;
    std::vector<std::string> columns;
    bool children = false;
    // Testing for End too keeps the loop from running on when the input stops early.
    for (Token token = xml.next(); token != Token::End && token != Token::EndElement; token = xml.next()) {
        if (token == Token::Text) {
            text += xml.text();
            continue;
        }
        children = true;
        const std::string child = xml.name();
        if (child == "column" || child == "col") {
            columns.push_back(xml.elementText());
        } else if (child == "line") {
            // A temporary book keeps this line's columns apart from those of its siblings.
            SourceBook line;
            readElementValues(xml, name, line);
            for (SourceValue& v : line.values) book.add(name, std::move(v.value));
        } else {
            readElementValues(xml, child, book);
        }
    }
    // Text beside child elements is dropped, which discards the indentation between them. An
    // element with neither text nor children still adds an empty value.
    if (!columns.empty())
        book.add(name, joined(columns));
    else if (!children)
        book.add(name, std::move(text));
}

std::string xmlErrorMessage(const markup::XmlStream& xml, const std::string& path,
                            const dialogs::Wording& words) {
    return lineErrorMessage(path, xml.line(), xml.problem(), words);
}

}  // namespace quillery::migrate
