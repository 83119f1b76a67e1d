// Tellico collection files: a zip archive (.tc) holding "tellico.xml" and its pictures under
// "images/", or the bare XML with pictures inside as base64. Only book collections (type 2, and
// type 5, a bibliography) are read. An entry's elements are named as Tellico names its fields
// (title, author, pur_price, …); a book's loans, kept apart under <borrowers>, join it as
// "Borrower" and "Loan Date".
#include <map>

#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/xml_values.h"

namespace quillery::migrate {

namespace {

// Reads a Tellico collection in one forward pass and tells, row by row, which book field each
// named value goes to. recognises() accepts a file by its root element; read() then collects books
// and pictures, and hands each borrower to readLoans(). The two share a map from entry id to book
// position, so a loan finds its book only if the entry came earlier in the file. The names
// readLoans() adds must match the "Borrower" and "Loan Date" rows here, just as element names must
// match the others.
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

// The text is empty for a zip without "tellico.xml", so such an archive is turned down here.
bool recognises(const SourceFile& file) {
    return !file.text.empty() && markup::xmlRootName(file.text) == "tellico";
}

// A book's loans, kept apart under <borrower name="...">: each <loan entryRef="..."> joins its book.
void readLoans(markup::XmlStream& xml, const std::map<std::string, size_t>& entries, SourceCatalogue& out) {
    // Read before nextChild() moves the reader off the borrower's start tag.
    const std::string borrower = xml.attribute("name");
    while (xml.nextChild()) {
        // Both another kind of element and a loan whose entry is unknown end up as entries.end().
        auto it = xml.name() == "loan" ? entries.find(xml.attribute("entryRef")) : entries.end();
        if (it == entries.end()) {
            // Consumes the whole element, so that the next nextChild() is again at the borrower's
            // own level.
            xml.skipElement();
            continue;
        }
        SourceBook& book = out.books[it->second];
        // A book lent more than once gets a further set of these values for each loan, in file
        // order.
        book.add("Borrower", borrower);
        book.add("Loan Date", xml.attribute("loanDate"));
        // Due Date and Loan Note have no row in kTellico.
        book.add("Due Date", xml.attribute("dueDate"));
        // Comes last because it reads on past the start tag whose attributes are used above.
        book.add("Loan Note", xml.elementText());
    }
}

std::string read(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording& words) {
    markup::XmlStream xml(file.text);
    std::map<std::string, size_t> entries;  // entry id -> book
    // The archive's pictures come first; those embedded in the XML are appended after them.
    out.pictures = file.pictures;
    for (auto token = xml.next(); token != markup::XmlStream::Token::End; token = xml.next()) {
        // Elements not named below are simply entered, so entries, images and borrowers are found
        // at whatever depth they lie.
        if (token != markup::XmlStream::Token::StartElement) continue;
        const std::string name = xml.name();
        if (name == "collection") {
            const std::string type = xml.attribute("type");
            // The collection's start tag comes before the entries inside it, so a collection of
            // another kind is refused before its entries are read.
            if (type != "2" && type != "5")
                return words.say("Error: %1 is a Tellico collection of another kind (type %2), not of books",
                                 {file.path, type});
        } else if (name == "entry") {
            // The size before the push is the position this book will get: 0 for the first. A
            // position stays valid when the vector grows, where a pointer would not. If an id
            // occurs twice, loans go to the later book.
            entries[xml.attribute("id")] = out.books.size();
            SourceBook book;
            while (xml.nextChild()) readElementValues(xml, xml.name(), book);
            out.books.push_back(std::move(book));
        } else if (name == "image") {
            // The id must be taken before elementText() moves the reader on.
            const std::string id = xml.attribute("id");
            const std::string data = xml.elementText();
            // An image element with nothing but white space carries no data, and would otherwise
            // add an empty picture.
            if (data.find_first_not_of(" \t\r\n") != std::string::npos)
                out.pictures.push_back({id, markup::decodeBase64(data)});
        } else if (name == "borrower") {
            readLoans(xml, entries, out);
        }
    }
    // The loop also ends on malformed XML, and only failed() tells the two apart. Books read up to
    // that point are still in `out`.
    if (xml.failed()) return xmlErrorMessage(xml, file.path, words);
    return {};
}

}  // namespace

const CatalogueFormat kTellicoFormat{"tellico", "Tellico collection", recognises, read, kTellico};

}  // namespace quillery::migrate
