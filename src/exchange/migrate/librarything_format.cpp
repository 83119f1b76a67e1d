// The two exports of LibraryThing. The tab-delimited one has a header row (its current column
// names, and the upper-case ones of its older export), cells without quotation marks, ISBNs as
// [0439023483]. The JSON one is an object of books by book id, each an object whose lists (authors,
// tags, collections, ISBNs) are arrays or objects; a nested value is named by its path
// ("authors.lf").
#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/delimited_text.h"
#include "platform/markup/json_records.h"

namespace quillery::migrate {

namespace {

// Tags are the category (the first; the rest in Notes), else the first collection.
const MappingRow kTabDelimited[] = {
    {"Title", BookField::Title},
    {"Primary Author", BookField::Author},
    {"AUTHOR (last, first)", BookField::Author},
    {"Publication", BookField::Publisher},
    {"PUBLICATION", BookField::Publisher},
    {"Date", BookField::CopyDate},
    {"Media", BookField::Edition},
    {"Page Count", BookField::Length},
    {"Rating", BookField::Rating},
    {"STARS", BookField::Rating},
    {"ISBN", BookField::Isbn, Rule::Isbn},
    {"ISBNs", BookField::Isbn, Rule::List, ",", true},
    {"Tags", BookField::Category, Rule::List, ","},
    {"Collections", BookField::Category, Rule::List, ",", true},
    {"Acquired", BookField::BuyDate, Rule::Date},
    {"DATE ACQUIRED", BookField::BuyDate, Rule::Date},
    {"Lending Patron", BookField::LentTo},
    {"Lending Start", BookField::DateLent, Rule::Date},
    {"Review", BookField::Notes},
    {"Comment", BookField::Notes},
    {"Private Comment", BookField::Notes},
    {"Summary", BookField::Notes},
};

const MappingRow kJson[] = {
    {"title", BookField::Title, Rule::Text, {}, false, "Title"},
    {"primaryauthor", BookField::Author, Rule::Text, {}, false, "Primary Author"},
    {"authors.lf", BookField::Notes, Rule::Text, {}, false, "Author"},
    {"publication", BookField::Publisher, Rule::Text, {}, false, "Publication"},
    {"date", BookField::CopyDate, Rule::Text, {}, false, "Date"},
    {"format.text", BookField::Edition, Rule::Text, {}, false, "Media"},
    {"pages", BookField::Length, Rule::Text, {}, false, "Page Count"},
    {"rating", BookField::Rating, Rule::Text, {}, false, "Rating"},
    {"isbn", BookField::Isbn, Rule::Isbn, {}, false, "ISBN"},
    {"originalisbn", BookField::Isbn, Rule::Isbn, {}, true, "Original ISBN"},
    {"tags", BookField::Category, Rule::Text, {}, false, "Tag"},
    {"collections", BookField::Category, Rule::Text, {}, true, "Collection"},
    {"dateacquired", BookField::BuyDate, Rule::Date, {}, false, "Acquired"},
    {"review", BookField::Notes, Rule::Text, {}, false, "Review"},
    {"comment", BookField::Notes, Rule::Text, {}, false, "Comment"},
    {"privatecomment", BookField::Notes, Rule::Text, {}, false, "Private Comment"},
    {"summary", BookField::Notes, Rule::Text, {}, false, "Summary"},
};

bool recognisesTab(const SourceFile& file) {
    if (file.archive) return false;
    const TextRow header = headerRow(file.text, '\t', false);
    return header.size() > 1 && (hasColumns(header, {"Book Id", "Title", "Primary Author"}) ||
                                 hasColumns(header, {"TITLE", "AUTHOR (last, first)"}));
}

// A JSON object whose members are objects holding a "books_id" or "title"; or an array of them.
bool recognisesJson(const SourceFile& file) {
    if (file.archive) return false;
    const size_t start = file.text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || (file.text[start] != '{' && file.text[start] != '[')) return false;
    const std::string_view head = std::string_view(file.text).substr(0, 4096);
    return head.find("\"books_id\"") != std::string_view::npos;
}

std::string readJson(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording& words) {
    std::vector<markup::JsonRecord> records;
    if (const auto problem = markup::readJsonRecords(file.text, records))
        return words.say("Error: %1: not readable JSON at byte %2: %3",
                         {file.path, std::to_string(problem->offset), problem->what});
    for (markup::JsonRecord& r : records) {
        SourceBook book;
        for (markup::JsonValue& v : r) book.add(std::move(v.name), std::move(v.value));
        out.books.push_back(std::move(book));
    }
    return {};
}

}  // namespace

const CatalogueFormat kLibraryThingTabFormat{"librarything", "LibraryThing export (tab-delimited)",
                                             recognisesTab, readTabTable, kTabDelimited};
const CatalogueFormat kLibraryThingJsonFormat{"librarything", "LibraryThing export (JSON)", recognisesJson,
                                              readJson, kJson};

}  // namespace quillery::migrate
