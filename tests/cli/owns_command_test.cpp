// quillery-cli owns, duplicates and the ISBN notes of check, on a shelf holding one ISBN in three
// spellings, a wrong check digit, a text that is no ISBN and titles that fold alike.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "cli/cli_run.h"
#include "store/book_record.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

using namespace quillery;

namespace {

// Checks how copies are matched by ISBN and by folded title and author on one small fixed shelf.
// Each Book row is copied by shelf() into a store::BookRecord, given its keys and written to
// books.qly, whose path the tests pass to the commands. Both tests write their own shelf in their
// own temporary folder, but they share the rows, and whole outputs are compared, so a changed row
// can alter the expected texts of both.
struct Book {
    const char* title;
    const char* author;
    const char* isbn;
    const char* location;
    const char* lentTo = "";
    uint8_t deleted = 0;
};

// A collection in `folder` holding `books` after its header.
std::string shelf(const quillery::testing::TempFolder& folder) {
    const Book books[] = {
        {"The Hobbit", "Tolkien", "0261102214", "Study shelf 2", "Ann"},
        {"The Hobbit", "Tolkien", "978-0-261-10221-7", "Attic"},
        {"The Hobbit", "Tolkien", "9780261102217", "Gone", "", 1},  // deleted: not held
        {"Hobbit, The", "Tolkien", "", "Box"},
        {"the hobbit.", "TOLKIEN", "", "Hall"},
        {"Emma", "Austen", "9780261102218", ""},  // check digit should be 7
        {"Walden", "Thoreau", "hello", ""},
    };
    std::vector<store::BookRecord> recs(std::size(books));
    for (size_t i = 0; i < recs.size(); ++i) {
        recs[i].title = books[i].title;
        recs[i].author = books[i].author;
        recs[i].isbn = books[i].isbn;
        recs[i].location = books[i].location;
        recs[i].lentTo = books[i].lentTo;
        recs[i].deleted = books[i].deleted;
        // Called last, because the keys can only come from what the record holds by then.
        store::buildKeys(recs[i]);
    }
    const std::string path = folder.file("books.qly");
    quillery::testing::writeCollection(path, recs);
    return path;
}

}  // namespace

TEST(CliOwns, OneIsbnInEverySpellingFindsTheSameCopies) {
    const quillery::testing::TempFolder folder("cli-owns");
    const std::string path = shelf(folder);
    // Three rows carry this ISBN, but the deleted one is not counted. Each copy is shown with the
    // ISBN as it was entered, not in the spelling asked for.
    const std::string hobbits =
        "2 copies held\n"
        "The Hobbit (Tolkien) - ISBN 0261102214 - Study shelf 2 - lent to Ann\n"
        "The Hobbit (Tolkien) - ISBN 978-0-261-10221-7 - Attic\n";
    // The ten-digit form equals the others once 978 is put in front and the check digit is worked
    // out anew: 4 becomes 7. The last spelling is the one spreadsheets use to keep digits as text.
    for (const char* isbn : {"0261102214", "978-0-261-10221-7", "9780261102217", "=\"9780261102217\""}) {
        SCOPED_TRACE(isbn);
        const CliResult r = runCli({"owns", isbn, path});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, hobbits);
    }
    struct Case {
        const char* wanted;
        int status;
        std::string out;
    };
    // The wrong digit 8 must not be mended to 7, which would find the two Hobbits instead of Emma.
    // Words are looked for in title and author together, in either case and order of "Hobbit,
    // The"; "hobbits" is not cut down to "hobbit".
    const Case cases[] = {
        {"9780306406157", 1, "Not in the collection\n"},
        {"978-0-261-10221-8", 0,
         "1 copy held\nEmma (Austen) - ISBN 9780261102218\n"},  // wrong digit matches itself
        {"emma AUSTEN", 0, "1 copy held\nEmma (Austen) - ISBN 9780261102218\n"},
        {"hobbit tolkien", 0,
         "4 copies held\n"
         "The Hobbit (Tolkien) - ISBN 0261102214 - Study shelf 2 - lent to Ann\n"
         "The Hobbit (Tolkien) - ISBN 978-0-261-10221-7 - Attic\n"
         "Hobbit, The (Tolkien) - Box\n"
         "the hobbit. (TOLKIEN) - Hall\n"},
        {"hobbits", 1, "Not in the collection\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        const CliResult r = runCli({"owns", c.wanted, path});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
    }
    // A collection that cannot be found gives the same status as a book that is not held; a call
    // with one argument too few gives 2.
    EXPECT_EQ(runCli({"owns", "0261102214", path + ".missing"}).status, 1);
    EXPECT_EQ(runCli({"owns", path}).status, 2);
}

TEST(CliOwns, DuplicatesGroupsByIsbnAndByFoldedTitleAndCheckNotesWrongDigits) {
    const quillery::testing::TempFolder folder("cli-duplicates");
    const std::string path = shelf(folder);
    const CliResult d = runCli({"duplicates", path});
    EXPECT_EQ(d.status, 0);
    // The two Hobbits with an ISBN stand in both groups, since the groups are formed separately.
    // The third joins by title alone, its case and full stop folded away, while "Hobbit, The"
    // stays out.
    EXPECT_EQ(d.out,
              "ISBN 9780261102217:\n"
              "  The Hobbit (Tolkien) - ISBN 0261102214 - Study shelf 2 - lent to Ann\n"
              "  The Hobbit (Tolkien) - ISBN 978-0-261-10221-7 - Attic\n"
              "title and author THE HOBBIT / TOLKIEN:\n"
              "  The Hobbit (Tolkien) - ISBN 0261102214 - Study shelf 2 - lent to Ann\n"
              "  The Hobbit (Tolkien) - ISBN 978-0-261-10221-7 - Attic\n"
              "  the hobbit. (TOLKIEN) - Hall\n"
              "2 groups of possible duplicates\n");
    const CliResult c = runCli({"check", path});
    EXPECT_EQ(c.status, 0);
    // The 8 records are the seven rows, the deleted one included, and the header. For Emma the
    // first twelve digits, weighted 1 and 3 in turn, sum to 73, and 7 more reach 80. The text
    // "hello" draws no note, and a note leaves the status at 0.
    EXPECT_EQ(c.out, path + ": sound collection, 8 records\n" + path +
                         ": note: Emma: ISBN 9780261102218: check digit should be 7\n");
    EXPECT_NE(runCli({"duplicates", "--help"}).out.find("\"Hobbit, The\""), std::string::npos);
}
