// The CSV catalogue calibre writes of its library: comma-delimited, a header row of its own field
// names (title, authors, author_sort, …), authors joined by " & ", tags by ", ", dates as ISO 8601
// timestamps. Custom columns ("#genre") go to Notes under their names.
#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/delimited_text.h"

namespace quillery::migrate {

namespace {

const MappingRow kCalibre[] = {
    {"title", BookField::Title, Rule::Text, {}, false, "Title"},
    {"authors", BookField::Author, Rule::List, " & ", false, "Authors"},
    {"publisher", BookField::Publisher, Rule::Text, {}, false, "Publisher"},
    {"isbn", BookField::Isbn, Rule::Isbn, {}, false, "ISBN"},
    {"pubdate", BookField::CopyDate, Rule::Text, {}, false, "Published"},
    {"rating", BookField::Rating, Rule::Text, {}, false, "Rating"},
    {"tags", BookField::Category, Rule::List, ",", false, "Tags"},
    {"cover", BookField::Picture, Rule::Picture, {}, false, "Cover"},
    {"comments", BookField::Notes, Rule::Text, {}, false, "Comments"},
    {"series", BookField::Notes, Rule::Text, {}, false, "Series"},
    {"series_index", BookField::Notes, Rule::Text, {}, false, "Series Index"},
};

bool recognises(const SourceFile& file) {
    return !file.archive && hasColumns(headerRow(file.text, ',', true), {"title", "authors", "author_sort"});
}

}  // namespace

const CatalogueFormat kCalibreFormat{"calibre", "calibre catalogue (CSV)", recognises, readCommaTable,
                                     kCalibre};

}  // namespace quillery::migrate
