// Tellico collection files: a zip archive (.tc) holding "tellico.xml" and its pictures under
// "images/", or the bare XML with pictures inside as base64. Only book collections (type 2, and
// type 5, a bibliography) are read. An entry's elements are named as Tellico names its fields
// (title, author, pur_price, …); a book's loans, kept apart under <borrowers>, join it as
// "Borrower" and "Loan Date".
#include <QByteArray>
#include <QXmlStreamReader>
#include <map>

#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/xml_values.h"

namespace quillery::migrate {

namespace {

const MappingRow kTellico[] = {
    {"title", BookField::Title, Rule::Text, {}, false, "Title"},
    {"author", BookField::Author, Rule::Text, {}, false, "Author"},
    {"publisher", BookField::Publisher, Rule::Text, {}, false, "Publisher"},
    {"edition", BookField::Edition, Rule::Text, {}, false, "Edition"},
    {"binding", BookField::Edition, Rule::Text, {}, true, "Binding"},
    {"pub_year", BookField::CopyDate, Rule::Text, {}, false, "Publication Year"},
    {"isbn", BookField::Isbn, Rule::Isbn, {}, false, "ISBN"},
    {"pages", BookField::Length, Rule::Text, {}, false, "Pages"},
    {"genre", BookField::Category, Rule::Text, {}, false, "Genre"},
    {"keyword", BookField::Category, Rule::Text, {}, true, "Keyword"},
    {"pur_date", BookField::BuyDate, Rule::Date, {}, false, "Purchase Date"},
    {"pur_price", BookField::BuyPrice, Rule::Money, {}, false, "Purchase Price"},
    {"rating", BookField::Rating, Rule::Text, {}, false, "Rating"},
    {"condition", BookField::Condition, Rule::Text, {}, false, "Condition"},
    {"location", BookField::Location, Rule::Text, {}, false, "Location"},
    {"cover", BookField::Picture, Rule::Picture, {}, false, "Cover"},
    {"Borrower", BookField::LentTo},
    {"Loan Date", BookField::DateLent, Rule::Date},
    {"subtitle", BookField::Notes, Rule::Text, {}, false, "Subtitle"},
    {"editor", BookField::Notes, Rule::Text, {}, false, "Editor"},
    {"cr_year", BookField::Notes, Rule::Text, {}, false, "Copyright Year"},
    {"translator", BookField::Notes, Rule::Text, {}, false, "Translator"},
    {"language", BookField::Notes, Rule::Text, {}, false, "Language"},
    {"series", BookField::Notes, Rule::Text, {}, false, "Series"},
    {"series_num", BookField::Notes, Rule::Text, {}, false, "Series Number"},
    {"comments", BookField::Notes, Rule::Text, {}, false, "Comments"},
    {"plot", BookField::Notes, Rule::Text, {}, false, "Plot Summary"},
};

bool recognises(const SourceFile& file) { return !file.text.empty() && xmlRootName(file.text) == "tellico"; }

std::string attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

std::string read(const SourceFile& file, SourceCatalogue& out) {
    QXmlStreamReader xml(QByteArray::fromRawData(file.text.data(), qsizetype(file.text.size())));
    std::map<std::string, size_t> entries;  // entry id -> book
    out.pictures = file.pictures;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("collection")) {
            const std::string type = attribute(xml, "type");
            if (type != "2" && type != "5")
                return "Error: " + file.path + " is a Tellico collection of another kind (type " + type +
                       "), not of books";
        } else if (name == QLatin1String("entry")) {
            entries[attribute(xml, "id")] = out.books.size();
            SourceBook book;
            while (xml.readNextStartElement())
                readElementValues(xml, xml.name().toString().toStdString(), book);
            out.books.push_back(std::move(book));
        } else if (name == QLatin1String("image")) {
            const std::string id = attribute(xml, "id");
            const QByteArray data = xml.readElementText().toLatin1();
            if (!data.trimmed().isEmpty()) {
                const QByteArray bytes = QByteArray::fromBase64(data);
                out.pictures.push_back({id, bytes.toStdString()});
            }
        } else if (name == QLatin1String("borrower")) {
            const std::string borrower = attribute(xml, "name");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("loan")) {
                    auto it = entries.find(attribute(xml, "entryRef"));
                    if (it != entries.end()) {
                        SourceBook& book = out.books[it->second];
                        book.add("Borrower", borrower);
                        book.add("Loan Date", attribute(xml, "loanDate"));
                        book.add("Due Date", attribute(xml, "dueDate"));
                        const std::string note = xml.readElementText().toStdString();
                        book.add("Loan Note", note);
                        continue;
                    }
                }
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) return xmlErrorMessage(xml, file.path);
    return {};
}

}  // namespace

const CatalogueFormat kTellicoFormat{"tellico", "Tellico collection", recognises, read, kTellico};

}  // namespace quillery::migrate
