// Recognising a file's format from its content, and the messages for files that are none of them
// or are broken.
#include <gtest/gtest.h>

#include "migrate_support.h"
#include "support/temp_folder.h"

namespace quillery::testing {
namespace {

// Writes small hand-made contents to files and opens them through migrate::Migration, checking the
// message that open returns: empty when the file is accepted, otherwise text that must contain a
// given part. The first test walks a table of such cases and then tries a path that does not
// exist. The second opens two files that are not UTF-8 and reads the converted titles back from
// the catalogue. A fresh Migration serves each open, so no result depends on the case before it.
struct OpenCase {
    const char* what;
    std::string content;  // written to a file named "export.csv": the name never decides
    const char* from;
    std::string says;  // "" for success, else part of the message
};

TEST(Migration, RecognisesByContentAndSaysWhatIsWrong) {
    const std::string goodreadsHeader = "Book Id,Title,Author,Author l-f,ISBN,Exclusive Shelf\n";
    const OpenCase cases[] = {
        {"a Goodreads header", goodreadsHeader + "1,Dune,Frank Herbert,\"Herbert, Frank\",,read\n", "auto",
         ""},
        {"the wrong --from names what the file is", goodreadsHeader, "calibre",
         "is not a calibre catalogue (CSV) file; it reads as a Goodreads library export (--from goodreads)"},
        {"an unknown --from lists the known ones", goodreadsHeader, "delicious",
         "Error: unknown format 'delicious'; the formats known are goodreads, calibre, librarything, "
         "tellico, gcstar, "
         "bibtex, auto"},
        {"our own comma-delimited file is none of them", "\"Dune\",\"\",0.00\r\n", "auto",
         "is not an export this import knows"},
        {"a zip without tellico.xml", std::string("PK\x03\x04", 4) + "garbage", "auto", "is a zip archive"},
        {"a Tellico collection of another kind",
         "<?xml version=\"1.0\"?><tellico><collection type=\"3\"><entry id=\"1\"><title>X</title></entry>"
         "</collection></tellico>",
         "tellico", "is a Tellico collection of another kind (type 3), not of books"},
        {"broken XML names its line",
         "<?xml version=\"1.0\"?>\n<tellico><collection type=\"2\">\n<entry id=\"1\">\n", "tellico",
         ": line 4: "},
        {"a BibTeX entry left open", "@book{k,\n title = {A},\n", "bibtex",
         ": line 1: the entry is not closed"},
        {"GCstar of another model is not GCstar books",
         "<collection type=\"GCother\"><item title=\"X\"/></collection>", "gcstar",
         "is not a GCstar collection (books) file"},
        {"LibraryThing JSON that is broken", "{\"1\": {\"books_id\": \"1\", \"title\": }", "librarything",
         "not readable JSON"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir("migrate");
        const std::string path = dir.file("export.csv");
        writeFile(path, c.content);
        migrate::Migration migration;
        const std::string message = migration.open(path, c.from);
        // Success needs its own comparison: find("") matches at position 0 of any string, so the
        // search below would accept every error message.
        if (c.says.empty())
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // Kept out of the table because the loop writes a file for each case before opening it.
    migrate::Migration missing;
    EXPECT_EQ(missing.open("/nonexistent/export.csv", "auto"),
              "Error: File Not Found: /nonexistent/export.csv");
}

TEST(Migration, ReadsUtf16AndWindows1252Exports) {
    TempFolder dir("migrate");
    // UTF-16 little-endian with its byte order mark: "É" is the unit 0x00C9, the rest is ASCII.
    std::string utf16 = "\xFF\xFE";
    // Widens each character to two bytes, low byte first: 'B' becomes 42 00 and the '#'
    // placeholder C9 00. A zero high byte is enough because no unit here reaches 0x0100.
    for (char c : std::string("Book Id\tTitle\tPrimary Author\n102\t#crits\tLacan, Jacques\n")) {
        utf16.push_back(c == '#' ? char(0xC9) : c);
        utf16.push_back('\0');
    }
    writeFile(dir.file("lt.tsv"), utf16);
    migrate::Migration lt;
    ASSERT_EQ(lt.open(dir.file("lt.tsv"), "auto"), "");
    ASSERT_EQ(lt.catalogue().books.size(), 1u);
    EXPECT_EQ(lt.catalogue().books[0].values[1].value, "Écrits");

    // E9 followed by a comma cannot be UTF-8, so the title must be converted to compare equal to
    // the UTF-8 text below. The comma also ends the hex escape; a hex digit there would be taken
    // into it.
    writeFile(dir.file("gr.csv"), "Book Id,Title,Author,Exclusive Shelf\n1,Caf\xE9,X,read\n");
    migrate::Migration gr;
    ASSERT_EQ(gr.open(dir.file("gr.csv"), "goodreads"), "");
    EXPECT_EQ(gr.catalogue().books[0].values[1].value, "Café");
}

}  // namespace
}  // namespace quillery::testing
