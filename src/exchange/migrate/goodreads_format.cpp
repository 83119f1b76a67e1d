// The library export of Goodreads: comma-delimited, a header row, every ISBN guarded as ="…" so that
// spreadsheets keep its digits, shelves as one comma-separated cell.
#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/delimited_text.h"

namespace quillery::migrate {

namespace {

// "Author l-f" ("Pratchett, Terry") is the author, so that the catalogue sorts by surname; the other
// spelling stays in Notes (and is the author only when the file has no "Author l-f"). The ISBN-13 fills the
// ISBN field, the ISBN-10 only when there is none. The first shelf of "Bookshelves" is the category, else the
// exclusive shelf (read, to-read, …).
const MappingRow kGoodreads[] = {
    {"Title", BookField::Title},
    {"Author l-f", BookField::Author},
    {"Author", BookField::Author, Rule::Text, {}, true},
    {"Additional Authors", BookField::Notes},
    {"ISBN13", BookField::Isbn, Rule::Isbn},
    {"ISBN", BookField::Isbn, Rule::Isbn, {}, true},
    {"My Rating", BookField::Rating, Rule::Text, {}, false, {}, "0"},
    {"Publisher", BookField::Publisher},
    {"Binding", BookField::Edition},
    {"Number of Pages", BookField::Length},
    {"Original Publication Year", BookField::CopyDate},
    {"Year Published", BookField::PrintDate},
    {"Bookshelves", BookField::Category, Rule::List, ","},
    {"Exclusive Shelf", BookField::Category, Rule::Text, {}, true},
    {"Original Purchase Date", BookField::BuyDate, Rule::Date},
    {"Condition", BookField::Condition},
    {"Book Id", BookField::Notes},
    {"Average Rating", BookField::Notes},
    {"Date Read", BookField::Notes},
    {"Date Added", BookField::Notes},
    {"Bookshelves with positions", BookField::Notes},
    {"My Review", BookField::Notes},
    {"Spoiler", BookField::Notes},
    {"Private Notes", BookField::Notes},
    {"Read Count", BookField::Notes},
    {"Owned Copies", BookField::Notes},
};

bool recognises(const SourceFile& file) {
    return !file.archive &&
           hasColumns(headerRow(file.text, ',', true), {"Book Id", "Title", "Author", "Exclusive Shelf"});
}

}  // namespace

const CatalogueFormat kGoodreadsFormat{"goodreads", "Goodreads library export", recognises, readCommaTable,
                                       kGoodreads};

}  // namespace quillery::migrate
