// Imports of other catalogues' files, one hand-made fixture per format: every value of the file is
// found again in the new collection, the mapped fields hold exactly what the mapping says, and the
// dry run's account is the import's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exchange/migrate/delimited_text.h"
#include "migrate_support.h"
#include "support/temp_folder.h"

namespace quillery::testing {
namespace {

using migrate::BookField;

// Imports hand-made fixture files into a temporary folder and compares the new collection with
// what the source held. The table in cases() drives the main test: importFixture opens the file,
// does the dry run and then the import, after which two checks follow. One splits the source
// values with pieces() and looks for them in the text everything() makes of the record; the other
// compares chosen fields with the table. Record 0 of a collection is its header, so book b of the
// source is record b + 1. The last two tests follow the cover pictures, first saved and linked,
// then impossible to save.
struct Expect {
    size_t book;  // 0 = the first book (the record after the header)
    BookField field;
    std::string value;  // exactly; for Notes, a line the notes hold
};

struct FormatCase {
    const char* fixture;
    // The name given to open as the wanted format; "auto" leaves the choice to the file's content.
    const char* from;
    const char* title;  // of the format found
    // Without the header record, so the collection read back must hold one record more.
    size_t books;
    // A field may be listed more than once: each Notes entry is a search of its own. For another
    // field, "" asserts that it stayed blank.
    std::vector<Expect> fields;
};

// The file name the saved cover must get inside the pictures' folder, the same for both Tellico
// fixtures.
const std::string kPicture = "d41d8cd98f00b204e9800998ecf8427e.png";

// Where several source values want one field, the table expects one in the field and the rest in
// the notes: the first Goodreads book has 9780060853983 as its Isbn and the line "ISBN:
// 0060853980" in Notes. A value its field cannot hold goes the same way: the price "12,99 EUR" is
// looked for in Notes, while BuyPrice stays 0.00. Dates go through storedDay, so the table does
// not depend on how a date field stores them.
std::vector<FormatCase> cases() {
    return {
        {"goodreads_library_export.csv",
         "goodreads",
         "Goodreads library export",
         3,
         {{0, BookField::Title, "Good Omens: The Nice and Accurate Prophecies of Agnes Nutter, Witch"},
          {0, BookField::Author, "Pratchett, Terry"},
          {0, BookField::Isbn, "9780060853983"},
          {0, BookField::Rating, "5"},
          {0, BookField::Category, "fantasy"},
          {0, BookField::Edition, "Paperback"},
          {0, BookField::Length, "430"},
          {0, BookField::CopyDate, "1990"},
          {0, BookField::PrintDate, "2006"},
          {0, BookField::Publisher, "William Morrow"},
          {0, BookField::Notes, "Additional Authors: Neil Gaiman"},
          {0, BookField::Notes, "My Review: Funny, \"wise\" and kind.\nRead it twice."},
          {0, BookField::Notes, "Bookshelves: favourites, humour"},
          {0, BookField::Notes, "ISBN: 0060853980"},
          {0, BookField::Notes, "Exclusive Shelf: read"},
          {1, BookField::Author, "Saint-Exupéry, Antoine de"},
          {1, BookField::Isbn, "080442957X"},
          {1, BookField::Rating, ""},
          {1, BookField::Category, "to-read"},
          {1, BookField::Notes, "Private Notes: Gift from Zoë"},
          {2, BookField::Isbn, "9798217195741"},
          {2, BookField::Category, "currently-reading"},
          {2, BookField::Length, ""}}},
        {"librarything_export.tsv",
         "librarything",
         "LibraryThing export (tab-delimited)",
         2,
         {{0, BookField::Title, "Små grodorna"},
          {0, BookField::Author, "Lindgren, Astrid"},
          {0, BookField::Isbn, "917119126X"},
          {0, BookField::Category, "children"},
          {0, BookField::Rating, "4.5"},
          {0, BookField::Publisher, "Rabén & Sjögren (1950), Edition: 3rd, Hardcover"},
          {0, BookField::BuyDate, storedDay(2019, 5, 4)},
          {0, BookField::LentTo, "Åsa Berg"},
          {0, BookField::DateLent, storedDay(2024, 2, 10)},
          {0, BookField::Notes, "Tags: swedish, classics"},
          {0, BookField::Notes, "Secondary Author: Wikland, Ilon|Nyman, Ingrid"},
          {0, BookField::Notes, "Review: Lovely; \"read aloud\", every summer."},
          {1, BookField::Isbn, "9798886451234"},
          {1, BookField::Category, "To read"},
          {1, BookField::Length, "240"}}},
        {"librarything_export.json",
         "librarything",
         "LibraryThing export (JSON)",
         2,
         {{0, BookField::Title, "The Hitchhiker's Guide to the Galaxy"},
          {0, BookField::Author, "Adams, Douglas"},
          {0, BookField::Isbn, "0330258648"},
          {0, BookField::Category, "science fiction"},
          {0, BookField::Edition, "Paperback"},
          {0, BookField::Rating, "5"},
          {0, BookField::Length, "159"},
          {0, BookField::BuyDate, storedDay(2001, 9, 11)},
          {0, BookField::Notes, "ISBN: 9780330258647"},
          {0, BookField::Notes, "Author: Brömme, Ulla"},
          {0, BookField::Notes, "Review: Don't panic.\nAlways know where your towel is, \"really\"."},
          {1, BookField::Title, "L'Étranger"},
          {1, BookField::Isbn, "979-10-90636-07-1"},
          {1, BookField::Category, "Wishlist"},
          {1, BookField::Notes, "Collection: To read"}}},
        {"tellico_books.tc",
         "tellico",
         "Tellico collection",
         2,
         {{0, BookField::Title, "Der Name der Rose"},
          {0, BookField::Author, "Umberto Eco"},
          {0, BookField::Isbn, "3-446-13264-X"},
          {0, BookField::Category, "Historischer Roman"},
          {0, BookField::Edition, "1. Auflage"},
          {0, BookField::CopyDate, "1982"},
          {0, BookField::BuyDate, storedDay(2003, 10, 17)},
          {0, BookField::BuyPrice, "24.50"},
          {0, BookField::Rating, "5"},
          {0, BookField::Notes, "Genre: Krimi"},
          {0, BookField::Notes, "Binding: Hardback"},
          {0, BookField::Notes,
           "Comments: Signiert; „Stat rosa pristina nomine“, Seite 656.\nZweite Zeile, mit Komma."},
          {1, BookField::Author, "Terry Pratchett"},
          {1, BookField::Notes, "Author: Neil Gaiman"},
          {1, BookField::Notes, "Purchase Price: 12,99 EUR"},
          {1, BookField::Notes, "chapter: In the Beginning :: 1"},
          {1, BookField::BuyPrice, "0.00"},
          {1, BookField::LentTo, "Jürgen Müller"},
          {1, BookField::DateLent, storedDay(2024, 5, 1)},
          {1, BookField::Isbn, "9798200000014"}}},
        {"tellico_books.xml", "auto", "Tellico collection", 2, {{0, BookField::Title, "Der Name der Rose"}}},
        {"gcstar_books.gcs",
         "gcstar",
         "GCstar collection (books)",
         2,
         {{0, BookField::Title, "Cien años de soledad"},
          {0, BookField::Author, "Gabriel García Márquez"},
          {0, BookField::Isbn, "978-84-376-0494-7"},
          {0, BookField::Publisher, "Cátedra"},
          {0, BookField::CopyDate, "05/06/1967"},
          {0, BookField::BuyDate, storedDay(2021, 3, 14)},
          {0, BookField::Location, "Shelf B, row 2"},
          {0, BookField::Category, "Novel"},
          {0, BookField::LentTo, ""},
          {0, BookField::Picture, "/home/reader/.local/share/gcstar/images/cien.jpg"},
          {0, BookField::Edition, "Letras Hispánicas"},
          {0, BookField::Notes, "Genre: Magic realism"},
          {0, BookField::Notes, "Description: Seven generations of the Buendía family, \"Macondo\" & more."},
          {1, BookField::Author, "Richard P. Feynman"},
          {1, BookField::Notes, "Authors: Robert B. Leighton"},
          {1, BookField::Isbn, "0-201-02116-X"},
          {1, BookField::LentTo, "Chiara"},
          {1, BookField::DateLent, storedDay(2024, 1, 2)}}},
        {"calibre_catalog.csv",
         "calibre",
         "calibre catalogue (CSV)",
         2,
         {{0, BookField::Title, "Good Omens"},
          {0, BookField::Author, "Terry Pratchett"},
          {0, BookField::Isbn, "9780060853983"},
          {0, BookField::Category, "Fantasy"},
          {0, BookField::Rating, "4"},
          {0, BookField::CopyDate, "2006-11-28T00:00:00+00:00"},
          {0, BookField::Picture, "/home/reader/Calibre Library/Terry Pratchett/Good Omens (12)/cover.jpg"},
          {0, BookField::Notes, "Authors: Neil Gaiman"},
          {0, BookField::Notes, "Tags: Humour"},
          {0, BookField::Notes, "#shelf: Living room"},
          {1, BookField::Author, "Stanisław Lem"},
          {1, BookField::Isbn, "979-8-88645-123-4"},
          {1, BookField::Notes, "Series: Solaris cycle"}}},
        {"scholar.bib",
         "bibtex",
         "BibTeX bibliography",
         3,
         {{0, BookField::Title, "The Art of Computer Programming, Volume 1: Fundamental Algorithms"},
          {0, BookField::Author, "Knuth, Donald E."},
          {0, BookField::Publisher, "Addison-Wesley"},
          {0, BookField::CopyDate, "1997"},
          {0, BookField::Edition, "3rd"},
          {0, BookField::Isbn, "0-201-89683-4"},
          {0, BookField::Category, "algorithms"},
          {0, BookField::Notes, "Note: The \"bible\", with comma"},
          {0, BookField::Notes, "Entry Type: book"},
          {0, BookField::Notes, "Key: knuth1997"},
          {1, BookField::Author, "Abelson, Harold"},
          {1, BookField::Publisher, "MIT Press"},
          {1, BookField::Isbn, "979-8-9876543-2-1"},
          {1, BookField::Notes, "Author: Sussman, Gerald Jay and Sussman, Julie"},
          {1, BookField::Notes, "month: July"},
          {2, BookField::Title, "Über die Natur der Dinge"},
          {2, BookField::Author, "Müller, Jürgen"},
          {2, BookField::Notes, "Author: Garçon, François"},
          {2, BookField::Notes, "Abstract: Line one. Line two & more: 50% of it."}}},
    };
}

// The record's text fields, its amounts and its dates in the forms other catalogues write them:
// where a source value must be found again.
std::string everything(const store::BookRecord& book) {
    std::string all;
    for (const migrate::BookFieldInfo& f : migrate::bookFields()) {
        const std::string value = fieldText(book, f.field);
        // The line feed keeps the end of one field from running into the start of the next, which
        // could match a piece that neither field holds.
        all += value + "\n";
        // A date field holds the collection's own form of the day, which need not be how the
        // source wrote it. The usual written forms are added, or a date imported correctly would
        // not be found.
        if (f.field == BookField::BuyDate || f.field == BookField::DateLent ||
            f.field == BookField::DateGiven) {
            // Blank fields, text that is no date and day numbers of 0 or less add no forms, so
            // such a field cannot satisfy a search for a date.
            if (const auto day = text::dayOfDateField(value); day && *day > 0) {
                const text::CivilDate d = text::civilDate(*day);
                // Three dates of ten characters, two blanks, the line feed and the ending zero
                // take 34 bytes for four-digit years. 4 May 2019 gives "2019-05-04 2019/05/04
                // 04/05/2019": the last form puts the day first.
                char forms[80];
                std::snprintf(forms, sizeof forms, "%04d-%02d-%02d %04d/%02d/%02d %02d/%02d/%04d\n", d.year,
                              d.month, d.day, d.year, d.month, d.day, d.day, d.month, d.year);
                all += forms;
            }
        }
    }
    return all + book.cast.str();
}

// The pieces of a source value the collection must hold: its items when its row is a list, without
// the guards of an ISBN, an amount without its "$".
std::vector<std::string> pieces(const migrate::Mapping& mapping, const migrate::SourceValue& v) {
    // The mapping row whose source name matches the value's. The loop does not stop at a match, so
    // the last matching row counts. With no match the pointer stays null, the tests below are
    // passed over, and the trimmed value is returned whole.
    const migrate::MappingRow* row = nullptr;
    for (const migrate::MappingRow& r : mapping)
        if (migrate::sameName(r.source, v.name)) row = &r;
    // Trimmed before anything else, so that the comparison with `none` and the tests of the first
    // character see the bare value. The cast to unsigned char is needed because isspace is
    // undefined for negative values, which the bytes of UTF-8 letters can be.
    std::string value = v.value;
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.erase(0, 1);
    // A value equal to the row's `none` text stands for "nothing given" and yields no piece, so it
    // is neither searched for nor counted. An empty `none` means the row has no such text.
    if (row && !row->none.empty() && value == row->none) return {};
    // Either sign of an ISBN is enough, the row's rule or its target field, so a row that fills
    // Isbn under another rule also loses the guards.
    if (row && (row->rule == migrate::Rule::Isbn || row->field == BookField::Isbn)) {
        // Drops the leading =" and the closing quotation mark: ="0060853980" is 13 characters
        // long, and substr(2, 10) leaves the ten of the number. An empty ="" becomes an empty
        // string and gives no piece.
        if (value.starts_with("=\"")) value = value.substr(2, value.size() - 3);
        // The same for square brackets: [0330258648] has 12 characters, and substr(1, 10) takes
        // those between them.
        if (value.starts_with("[")) value = value.substr(1, value.size() - 2);
    }
    // The amount read back from the record has no currency sign, so "$24.50" has to be looked for
    // as "24.50".
    if (row && row->rule == migrate::Rule::Money && value.starts_with("$")) value.erase(0, 1);
    std::vector<std::string> out;
    // Only a List row is split, because its items may end up in different places: the first
    // Goodreads book has "fantasy" in Category and "favourites, humour" in a line of the notes.
    // Searched for as one string, such a list would not be found.
    if (row && row->rule == migrate::Rule::List) {
        size_t at = 0;
        while (true) {
            const size_t next = value.find(row->separator, at);
            // The last item has no separator after it and runs to the end of the value. The blanks
            // around an item are removed next, so "a, b" split at "," gives "a" and "b".
            std::string item = value.substr(at, next == std::string::npos ? std::string::npos : next - at);
            while (!item.empty() && item.front() == ' ') item.erase(0, 1);
            while (!item.empty() && item.back() == ' ') item.pop_back();
            // Two separators in a row, or one at the end, leave an empty item. It is dropped, or
            // the count of pieces would exceed the account's.
            if (!item.empty()) out.push_back(item);
            if (next == std::string::npos) break;
            // Moves past the whole separator, which may be longer than one character. After a
            // closing separator `at` equals the value's length, which find and substr both accept.
            // The separator must not be empty, or `at` would stand still.
            at = next + row->separator.size();
        }
    } else if (!value.empty()) {
        out.push_back(value);
    }
    return out;
}

TEST(Migration, EveryValueOfEachFormatIsFoundAgainAndMappedFieldsAreExact) {
    // The vector returned by cases() lives until the loop ends, so the reference `c` stays valid
    // throughout.
    for (const FormatCase& c : cases()) {
        SCOPED_TRACE(c.fixture);
        TempFolder dir("migrate");
        // Must not exist yet: importFixture asserts that the dry run has left no file at this
        // path.
        const std::string target = dir.file("library.qly");
        migrate::Migration migration;
        Imported got;
        importFixture(c.fixture, c.from, target, migration, got);
        // A failed ASSERT inside importFixture returns from that function only. Without this check
        // the test would go on with records that were never read.
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(migration.format().title, c.title);
        // An ASSERT, because the records are indexed by book number below.
        ASSERT_EQ(got.records.size(), c.books + 1);
        EXPECT_TRUE(got.records[0].title.blank()) << "the header record comes first";
        EXPECT_EQ(got.account, got.dryAccount) << "the dry run's account is the import's";
        EXPECT_EQ(got.account.books, int64_t(c.books));
        // Each counted value must have ended in exactly one place: a field, the notes or the
        // dropped ones. The next check then requires that nothing was dropped, so fields and notes
        // together account for the whole file.
        EXPECT_EQ(got.account.inFields + got.account.inNotes + got.account.dropped, got.account.values);
        EXPECT_EQ(got.account.dropped, 0);

        const std::vector<migrate::SourceBook>& books = migration.catalogue().books;
        ASSERT_EQ(books.size(), c.books);
        // Counts the pieces independently of the import, to be compared with the account's own
        // total after the loop.
        int64_t values = 0;
        for (size_t b = 0; b < books.size(); ++b) {
            const store::BookRecord& rec = got.records[b + 1];
            const std::string all = everything(rec);
            for (const migrate::SourceValue& v : books[b].values)
                for (const std::string& piece : pieces(migration.format().mapping, v)) {
                    // Counted by piece and not by source value: a list of three items adds three,
                    // an empty value nothing. The account has to count in the same way for the
                    // totals to agree.
                    ++values;
                    EXPECT_NE(all.find(piece), std::string::npos)
                        << "book " << b << ": " << v.name << " = " << piece << "\nin\n"
                        << all;
                }
            // The source has no such field: the import has to build the sort key itself from the
            // title.
            EXPECT_EQ(rec.titleKey.blank(), false);
        }
        EXPECT_EQ(values, got.account.values) << "every value is counted once";

        for (const Expect& e : c.fields) {
            SCOPED_TRACE("book " + std::to_string(e.book) + " " +
                         std::string(migrate::bookField(e.field).name));
            // at() throws if the table names a book the collection does not have, where plain
            // indexing would read past the end.
            const store::BookRecord& rec = got.records.at(e.book + 1);
            if (e.field == BookField::Notes) {
                // Line feeds on both sides let the first and last lines match like the others, and
                // make the search one for whole lines: "Genre: Krimi" is not found in "Genre:
                // Krimi und mehr". An expected value with a line feed inside must match
                // consecutive lines.
                const std::string notes = "\n" + rec.contents.str() + "\n";
                EXPECT_NE(notes.find("\n" + e.value + "\n"), std::string::npos) << notes;
            } else {
                EXPECT_EQ(fieldText(rec, e.field), e.value);
            }
        }
    }
}

TEST(Migration, TellicoCoversAreSavedBesideTheCollectionAndLinked) {
    // Both fixtures must give the same picture under the same name, whichever form the collection
    // file has.
    for (const char* name : {"tellico_books.tc", "tellico_books.xml"}) {
        SCOPED_TRACE(name);
        TempFolder dir("migrate");
        const std::string target = dir.file("books.qly");
        migrate::Migration migration;
        Imported got;
        importFixture(name, "tellico", target, migration, got);
        if (::testing::Test::HasFatalFailure()) return;
        // The folder's name comes from the target's: books.qly gets "books-pictures" beside it.
        // The record must hold the full path, not just the file name.
        const std::string picture =
            (std::filesystem::path(dir.path()) / "books-pictures" / kPicture).string();
        EXPECT_EQ(fieldText(got.records.at(1), BookField::Picture), picture);
        const std::string bytes = readFile(picture);
        // The eight bytes that begin every PNG file. They show that the cover was written as
        // binary data, with its CR LF and its lone line feed unchanged; a shorter file fails the
        // comparison.
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
        // The second book has no cover, so its field must stay blank and not repeat the first
        // book's path.
        EXPECT_EQ(fieldText(got.records.at(2), BookField::Picture), "");
    }
}

// A cover that cannot be saved (a file stands where the pictures' folder would go) stops the import
// before any book is written: nothing is made.
TEST(Migration, APictureThatCannotBeSavedStopsTheImport) {
    TempFolder dir("migrate");
    const std::string target = dir.file("books.qly");
    // An ordinary file now holds the path the import needs for its folder, so making the folder
    // must fail.
    writeFile(migrate::pictureFolder(target), "not a folder");
    migrate::Migration migration;
    // The steps are written out here because importFixture asserts that nothing stands at the
    // pictures' path and that the import ends as Done.
    ASSERT_EQ(migration.open(fixture("tellico_books.tc"), "tellico"), "");
    migrate::BookBuilder builder = migration.builder(target);
    RecordingUi ui;
    const exchange::ConversionResult r = migrate::importMigration(migration, target, builder, ui);
    EXPECT_EQ(r.outcome, exchange::ConversionResult::Outcome::Failed);
    // Both messages are read by index below, so their number has to be settled first.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[0].starts_with("Error: " + migrate::pictureFolder(target) +
                                           ": the folder for the pictures cannot be made"))
        << ui.messages[0];
    EXPECT_EQ(ui.messages[1], "Stopped: " + target + " was not made.");
    EXPECT_FALSE(std::filesystem::exists(target));
    // The builder took part in the import, so a count of 0 shows that the failure came before the
    // first book was built.
    EXPECT_EQ(builder.account().books, 0);
}

}  // namespace
}  // namespace quillery::testing
