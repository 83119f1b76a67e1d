// The builder's rules on a small mapping of its own: where a value lands when its field is full,
// too narrow or missing, and how the account counts it.
#include "exchange/migrate/book_builder.h"

#include <gtest/gtest.h>

#include "migrate_support.h"

namespace quillery::testing {
namespace {

using migrate::BookField;
using migrate::Rule;

// Two rows lead to Isbn; the true in Code10's row makes it give way to Code even when its value
// comes first. The last row names "none" as a word that means no value. A source name without a
// row here, such as "Shelf", goes to Notes.
const migrate::MappingRow kRows[] = {
    {"T", BookField::Title},
    {"A", BookField::Author, Rule::List, ";"},
    {"Price", BookField::BuyPrice, Rule::Money},
    {"Bought", BookField::BuyDate, Rule::Date},
    {"Code", BookField::Isbn, Rule::Isbn},
    {"Code10", BookField::Isbn, Rule::Isbn, {}, true},
    {"Lent", BookField::LentTo, Rule::Text, {}, false, {}, "none"},
};

struct BuildCase {
    const char* what;
    std::vector<migrate::SourceValue> values;
    std::vector<std::pair<BookField, std::string>> fields;  // exactly
    std::string notes;                                      // exactly
    migrate::Account account;                               // books always 1
};

// The account's numbers are books, values, in fields, in Notes and dropped, and the last three add
// up to the values. A value that is cut or only partly read counts once, under Notes. List items
// count singly: three authors and a shelf make 4 values, 1 in a field and 3 in Notes. Empty values
// and the "[no title]" filled in for a missing title are not counted.
TEST(BookBuilder, PlacesEachValueByItsRow) {
    const std::string longTitle(130, 'x');
    const BuildCase cases[] = {
        {"a second value for a filled field goes to Notes",
         {{"T", "Dune"}, {"T", "Dune Messiah"}},
         {{BookField::Title, "Dune"}},
         "T: Dune Messiah",
         {1, 2, 1, 1, 0}},
        {"a value longer than its field is cut there and kept whole in Notes",
         {{"T", longTitle}},
         {{BookField::Title, std::string(100, 'x')}},
         "T: " + longTitle,
         {1, 1, 0, 1, 0}},
        {"a list gives its first item to the field, the rest to Notes; an unknown name to Notes",
         {{"A", "Pratchett, Terry; Gaiman, Neil;  Other, Ann "}, {"Shelf", "to-read"}},
         {{BookField::Author, "Pratchett, Terry"}, {BookField::Title, "[no title]"}},
         "A: Gaiman, Neil; Other, Ann\nShelf: to-read",
         {1, 4, 1, 3, 0}},
        {"the ISBN-10 waits for the ISBN-13; guards go",
         {{"Code10", "=\"080442957X\""}, {"Code", "=\"9798217195741\""}, {"T", "Z"}},
         {{BookField::Isbn, "9798217195741"}},
         "Code10: 080442957X",
         {1, 3, 2, 1, 0}},
        {"an empty guard and the format's own none are no values",
         {{"Code", "=\"\""}, {"Lent", "none"}, {"T", "Z"}},
         {{BookField::Isbn, ""}, {BookField::LentTo, ""}},
         "",
         {1, 1, 1, 0, 0}},
        {"amounts and dates: read when plain, else in Notes; a time beside the day stays in Notes",
         {{"Price", "$1,234.50"}, {"Bought", "2021-03-14T10:22:01+00:00"}, {"T", "Z"}},
         {{BookField::BuyPrice, "1234.50"}, {BookField::BuyDate, storedDay(2021, 3, 14)}},
         "Bought: 2021-03-14T10:22:01+00:00",
         {1, 3, 2, 1, 0}},
        {"an amount or date that is none stays in Notes only",
         {{"Price", "12,99 EUR"}, {"Bought", "about 1990"}, {"T", "Z"}},
         {{BookField::BuyPrice, "0.00"}, {BookField::BuyDate, ""}},
         "Price: 12,99 EUR\nBought: about 1990",
         {1, 3, 1, 2, 0}},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<migrate::SourcePicture> none;
        // A new builder for each case keeps the account to that one book.
        migrate::BookBuilder builder(kRows, "/pictures", none);
        store::BookRecord book;
        builder.build({c.values}, book);
        for (const auto& [field, value] : c.fields) EXPECT_EQ(fieldText(book, field), value);
        EXPECT_EQ(book.contents.str(), c.notes);
        EXPECT_EQ(builder.account(), c.account) << migrate::accountText(builder.account());
        // The title key must be filled for every case, including the one whose title is only the
        // placeholder.
        EXPECT_FALSE(book.titleKey.blank());
    }
}

// Review takes 3008 characters of Notes with its label, so Essay's 7007 no longer fit there and go
// to the long text. Tome's 9006 fit in neither and are dropped. The short Tag comes last yet still
// lands in Notes: one value that does not fit does not close Notes to later ones.
TEST(BookBuilder, NotesOverflowIntoTheLongTextThenCountAsDropped) {
    const std::vector<migrate::SourcePicture> none;
    migrate::BookBuilder builder(kRows, "/pictures", none);
    store::BookRecord book;
    const std::string review(3000, 'r'), essay(7000, 'e'), tome(9000, 't');
    builder.build({{{"T", "Big"}, {"Review", review}, {"Essay", essay}, {"Tome", tome}, {"Tag", "x"}}}, book);
    EXPECT_EQ(book.contents.str(), "Review: " + review + "\nTag: x");
    EXPECT_EQ(book.cast.str().substr(0, 7007), "Essay: " + essay);
    // Essay counts under Notes although it lies in the long text, which gives 3 with Review and
    // Tag; the title is the 1 in a field.
    EXPECT_EQ(builder.account(), (migrate::Account{1, 5, 1, 3, 1}));
    EXPECT_EQ(builder.dropped(), std::vector<std::string>{"Big: Tome"});
    EXPECT_EQ(migrate::accountText(builder.account()),
              "1 book; 5 values: 1 in fields, 3 in Notes, 1 dropped");
}

// Numbers below a thousand, such as 412, stay without a comma.
TEST(BookBuilder, AccountTextGroupsThousands) {
    EXPECT_EQ(migrate::accountText({412, 5936, 4511, 1425, 0}),
              "412 books; 5,936 values: 4,511 in fields, 1,425 in Notes, 0 dropped");
}

}  // namespace
}  // namespace quillery::testing
