// GCstar collections (.gcs): XML whose <collection type="GCbooks"> holds one <item> per book. Short
// fields are attributes of the item, long ones and lists are elements (lists as <line><col>…).
// GCstar writes dates day first ("14/03/2021") and "none" for a book nobody borrowed.
#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/xml_values.h"

namespace quillery::migrate {

namespace {

// Recognises a GCstar book collection and reads each item of it as a source book whose values
// still carry the file's own names. This table then says which field each name goes to, and its
// labels are what a value is called when it lands in Notes. Fallback rows wait for the others:
// "format" reaches Edition only when "edition" left it empty, and "tags" reaches Category only
// without a "genre". With no genre, the tags "sf,space" give sf to Category and space to Notes.
const MappingRow kGcstar[] = {
    {"title", BookField::Title, Rule::Text, {}, false, "Title"},
    {"authors", BookField::Author, Rule::Text, {}, false, "Authors"},
    {"isbn", BookField::Isbn, Rule::Isbn, {}, false, "ISBN"},
    {"publisher", BookField::Publisher, Rule::Text, {}, false, "Publisher"},
    {"publication", BookField::CopyDate, Rule::Text, {}, false, "Publication"},
    {"edition", BookField::Edition, Rule::Text, {}, false, "Edition"},
    {"format", BookField::Edition, Rule::Text, {}, true, "Format"},
    {"pages", BookField::Length, Rule::Text, {}, false, "Pages"},
    {"location", BookField::Location, Rule::Text, {}, false, "Location"},
    {"acquisition", BookField::BuyDate, Rule::DateDmy, {}, false, "Acquisition"},
    {"rating", BookField::Rating, Rule::Text, {}, false, "Rating"},
    {"genre", BookField::Category, Rule::Text, {}, false, "Genre"},
    {"tags", BookField::Category, Rule::List, ",", true, "Tags"},
    {"borrower", BookField::LentTo, Rule::Text, {}, false, "Borrower", "none"},
    {"lendDate", BookField::DateLent, Rule::DateDmy, {}, false, "Lend Date"},
    {"cover", BookField::Picture, Rule::Picture, {}, false, "Cover"},
    {"description", BookField::Notes, Rule::Text, {}, false, "Description"},
    {"comments", BookField::Notes, Rule::Text, {}, false, "Comments"},
    {"serie", BookField::Notes, Rule::Text, {}, false, "Series"},
    {"translator", BookField::Notes, Rule::Text, {}, false, "Translator"},
    {"language", BookField::Notes, Rule::Text, {}, false, "Language"},
};

// The root's name alone is not enough, since a collection of another type has the same root; its
// type attribute decides. The stream's first token must be that root element for the attribute to
// be read from it.
bool recognises(const SourceFile& file) {
    if (file.archive || markup::xmlRootName(file.text) != "collection") return false;
    markup::XmlStream xml(file.text);
    return xml.next() == markup::XmlStream::Token::StartElement && xml.attribute("type") == "GCbooks";
}

std::string read(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording& words) {
    markup::XmlStream xml(file.text);
    // Tokens other than the start of an item are passed over, so the root and whatever stands
    // between items add no book.
    for (auto token = xml.next(); token != markup::XmlStream::Token::End; token = xml.next()) {
        if (token != markup::XmlStream::Token::StartElement || xml.name() != "item") continue;
        SourceBook book;
        // The item's number within the file is no value of the book.
        for (auto& [name, value] : xml.attributes())
            if (name != "id") book.add(std::move(name), std::move(value));
        while (xml.nextChild()) readElementValues(xml, xml.name(), book);
        // Attributes and child elements have both gone into the one book by now. An item without
        // values is still added.
        out.books.push_back(std::move(book));
    }
    // Asked only after the loop, so `out` may already hold the books read before the break when a
    // message is returned.
    if (xml.failed()) return xmlErrorMessage(xml, file.path, words);
    return {};
}

}  // namespace

// The mapping is a span over kGcstar and owns nothing, so the table has to be static. The extern
// declaration in the header gives this constant external linkage.
const CatalogueFormat kGcstarFormat{"gcstar", "GCstar collection (books)", recognises, read, kGcstar};

}  // namespace quillery::migrate
