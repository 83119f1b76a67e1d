// The shared walk over XML elements.
#include "exchange/migrate/xml_values.h"

#include <vector>

namespace quillery::migrate {

namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += " :: ";
        out += p;
    }
    return out;
}

}  // namespace

void readElementValues(QXmlStreamReader& xml, const std::string& name, SourceBook& book) {
    std::string text;
    std::vector<std::string> columns;
    bool children = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text().toString().toStdString();
        } else if (token == QXmlStreamReader::StartElement) {
            children = true;
            const std::string child = xml.name().toString().toStdString();
            if (child == "column" || child == "col") {
                columns.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
            } else if (child == "line") {
                SourceBook line;
                readElementValues(xml, name, line);
                for (SourceValue& v : line.values) book.add(name, std::move(v.value));
            } else {
                readElementValues(xml, child, book);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    if (!columns.empty())
        book.add(name, joined(columns));
    else if (!children)
        book.add(name, std::move(text));
}

std::string xmlRootName(std::string_view text) {
    QXmlStreamReader xml(
        QByteArray::fromRawData(text.data(), qsizetype(std::min<size_t>(text.size(), 65536))));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) return xml.name().toString().toStdString();
    }
    return {};
}

std::string xmlErrorMessage(const QXmlStreamReader& xml, const std::string& path) {
    return "Error: " + path + ": line " + std::to_string(xml.lineNumber()) + ": " +
           xml.errorString().toStdString();
}

}  // namespace quillery::migrate
