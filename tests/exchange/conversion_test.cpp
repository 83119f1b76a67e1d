// Export and import between real collection files and real comma-delimited files: what they write,
// what they ask, and how they stop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "exchange/child_process.h"
#include "exchange/collection_support.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/csv_test_support.h"
#include "exchange/target_name.h"
#include "store/header_record.h"
#include "support/file_fault.h"
#include "support/temp_folder.h"

using namespace quillery;
using quillery::files::Fault;
using quillery::testing::fieldText;
using quillery::testing::readCollection;
using quillery::testing::RecordingUi;
using store::BookRecord;
using Outcome = exchange::ConversionResult::Outcome;

namespace {

// Runs the exporter and the importer on real files in a temporary folder and checks the outcome,
// the messages, the counts and what is left on disk. sampleBooks supplies records with awkward
// contents, expectSameRecords compares them field by field, and a RecordingUi answers the question
// about replacing and keeps what it was told. Conversions run whole through convertToCsv and
// convertFromCsv, or in slices through start, step and stop. Tests of failure read the target
// before and after and list the folder, since a conversion that does not finish must leave both as
// they were.
std::vector<BookRecord> sampleBooks() {
    std::vector<BookRecord> recs(5);
    // The header takes the first place because the importer turns the first line of a file into
    // the header record, whatever it holds.
    store::makeHeaderRecord(recs[0]);
    recs[1].title = "Dune";
    recs[1].author = "Frank Herbert";
    recs[1].category = "Science fiction";
    // Holds both kinds of line break and quotation marks inside one field; all of them must come
    // back unchanged, and a break inside the quotes must not end the record.
    recs[1].contents = "First line\r\nsecond, \"quoted\" line\nthird";
    (void)recs[1].value.setCents(1250);
    (void)recs[1].buyPrice.setCents(-375);
    recs[1].created = store::stampNow();
    recs[1].changed = recs[1].created;
    store::buildKeys(recs[1]);
    // A deleted record is exported and imported like the others, so it is part of the count of
    // five and of the comparison afterwards.
    recs[2].title = "A superseded version";
    recs[2].deleted = 1;
    recs[3].title = std::string(100, 'T');
    // Long texts with a recognisable end. The contents are 4999 + 1 = 5000 bytes and the cast is
    // 7998 + 2 = 8000 bytes, the last two forming one é, so a loss of even the last byte shows.
    recs[3].contents = std::string(4999, 'n') + "!";
    recs[3].cast = std::string(7998, 'c') + "\xc3\xa9";
    recs[3].star2Key = "reserved";  // kept as it stands
    recs[3].reservedSortFlag = 7;
    recs[4].title = "caf\xc3\xa9";
    recs[4].lentTo = "Ann";
    recs[4].dateLent = "80123";
    // Only the date of one stamp and only the time of the other are set, so the two halves of a
    // stamp must travel independently.
    recs[4].created.date = 2994626;
    recs[4].changed.time = 8640000;
    // Sort keys as every save sets them.
    for (size_t i = 2; i < recs.size(); ++i) store::buildKeys(recs[i]);
    return recs;
}

// Goes through the declared field list, so a field added to the declaration is compared without a
// change here. A failed size check returns from this function only; the calling test goes on.
void expectSameRecords(const std::vector<BookRecord>& got, const std::vector<BookRecord>& want) {
    // Must stop here on a difference, because the loop indexes `got` by the length of `want`.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        for (const auto& f : store::bookFileDecl().fields)
            EXPECT_EQ(fieldText(got[i], f.name), fieldText(want[i], f.name))
                << "record " << i << " " << f.name;
}

TEST(TargetName, OnlyTheFileNamesExtensionChanges) {
    struct Case {
        const char* chosen;
        std::string_view ext;
        const char* target;
    };
    // The dot in the folder my.books is no extension, nor is the leading dot of .books, which
    // therefore gets .CSV added. In a.b.c only the last part is replaced, and a trailing dot
    // counts as an empty extension.
    const Case table[] = {
        {"/data/my.books/library.qly", exchange::kCsvExtension, "/data/my.books/library.CSV"},
        {"/data/my.books/library.csv", exchange::kCollectionExtension, "/data/my.books/library.QLY"},
        {"/data/my.books/library", exchange::kCsvExtension, "/data/my.books/library.CSV"},
        {"/data/.books", exchange::kCsvExtension, "/data/.books.CSV"},
        {"/data/a.b.c", exchange::kCsvExtension, "/data/a.b.CSV"},
        {"/data/trailing.", exchange::kCsvExtension, "/data/trailing.CSV"},
        {"library.qly", exchange::kCsvExtension, "library.CSV"},
    };
    for (const Case& c : table) EXPECT_EQ(exchange::targetName(c.chosen, c.ext), c.target) << c.chosen;
}

// The whole road: a collection out to a file and back gives the same records, header first, and a
// new collection whose keys are built (it opens cleanly and reads in key order).
TEST(Conversion, ExportThenImportGivesTheSameCollection) {
    quillery::testing::TempFolder dir;
    const std::string source = dir.file("library.qly");
    const auto books = sampleBooks();
    quillery::testing::writeRecords(source, books);

    // The window holds the collection open while it is exported.
    BookRecord windowRecord;
    // Reads into the image of windowRecord, which is declared first so that it outlives the file
    // object that points into it.
    records::KeyedFile window(store::bookFileDecl(),
                              std::span<char>(windowRecord.image(), store::kRecordSize));
    window.setName(source);
    ASSERT_EQ(window.open(), 0);

    RecordingUi ui;
    const std::string csv = exchange::targetName(source, exchange::kCsvExtension);
    auto out = exchange::convertToCsv(source, csv, ui);
    EXPECT_EQ(out.outcome, Outcome::Done);
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    // One count for each record, with the header and the deleted book included.
    EXPECT_EQ(ui.counts, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ui.startedCalls(), 1);
    EXPECT_EQ(ui.finishedCalls(), 1);
    EXPECT_TRUE(ui.asked.empty());
    const std::string text = quillery::testing::readFile(csv);
    // The header record is the first line: blank text, its creation stamp.
    const std::string headerStart = "\"\",\"\",0.00,";
    // Texts are quoted even when empty, while amounts are bare with two decimals; the 0.00 is the
    // buy price, the third column.
    EXPECT_EQ(text.substr(0, headerStart.size()), headerStart);
    EXPECT_NE(text.find(",0," + std::to_string(books[0].created.date.get()) + ","), std::string::npos);
    // The window has chosen no reading order since its open, so next() is expected to give no
    // record, whatever the export has read from the same collection meanwhile.
    EXPECT_EQ(window.next(), records::kRecordNotAvailable);  // the window's own file is untouched
    ASSERT_EQ(window.close(), 0);

    RecordingUi ui2;
    const std::string rebuilt = dir.file("rebuilt.qly");
    auto in = exchange::convertFromCsv(csv, rebuilt, ui2);
    EXPECT_EQ(in.outcome, Outcome::Done);
    EXPECT_EQ(in.count, 5);
    EXPECT_EQ(ui2.messages, std::vector<std::string>{});
    // Starts at -1 so that a result never stored would show. readCollection would put 46 here for
    // a collection whose keys were never built, so the 0 expected below also proves that the
    // import built them.
    int openCode = -1;
    expectSameRecords(readCollection(rebuilt, &openCode), books);
    EXPECT_EQ(openCode, 0);

    BookRecord buf;
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(buf.image(), store::kRecordSize));
    file.setName(rebuilt);
    ASSERT_EQ(file.open(), 0);
    // Reads by the title key from here on, no longer in physical order.
    ASSERT_EQ(file.setKey(store::kTitleKeyKey), 0);
    std::vector<std::string> titles;
    while (file.next() == 0) titles.push_back(buf.title.str());
    // Five records give four titles, because the header does not appear in this key. Case does not
    // count in the order: café stands before Dune, although in bytes 'D' sorts before 'c'. The
    // deleted book is still in the key.
    EXPECT_EQ(titles, (std::vector<std::string>{"A superseded version", "caf\xc3\xa9", "Dune",
                                                std::string(100, 'T')}));
}

TEST(Conversion, ImportOfAThousandLinesCountsToAThousand) {
    quillery::testing::TempFolder dir;
    std::string file;
    for (int i = 1; i <= 1000; ++i)
        file += "\"Book " + std::to_string(i) + "\",\"\"," + std::to_string(i) + ".5\r\n";
    quillery::testing::writeFile(dir.file("books.csv"), file);
    RecordingUi ui;
    auto r = exchange::convertFromCsv(dir.file("books.csv"), dir.file("books.QLY"), ui);
    EXPECT_EQ(r.outcome, Outcome::Done);
    // An ASSERT, since a wrong number of counts would make the comparison one by one pointless.
    ASSERT_EQ(ui.counts.size(), 1000u);
    for (size_t i = 0; i < ui.counts.size(); ++i) ASSERT_EQ(ui.counts[i], int64_t(i + 1));
    // The first line is a book, and becomes the header record all the same, which is said.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{exchange::headerBookNote("Book 1")}));
    EXPECT_EQ(ui.finishedCalls(), 1);
    const auto recs = readCollection(dir.file("books.QLY"));
    ASSERT_EQ(recs.size(), 1000u);
    EXPECT_EQ(recs[0].title.str(), "Book 1");
    EXPECT_EQ(fieldText(recs[999], "BUYPRICE"), "1000.50");
}

TEST(Conversion, WindowsFileImportsWithItsAccentedLetters) {
    quillery::testing::TempFolder dir;
    // The first line becomes the header, so the two books stay books. The bytes 0xE9, 0xE0, 0xFC,
    // 0x84 and 0x93 do not form valid UTF-8 here. The literal is split after \x84 because the F
    // and a of Faust would otherwise be read as further hex digits of the escape.
    quillery::testing::writeFile(
        dir.file("old.csv"),
        "\"\"\r\n\"Les Mis\xe9rables\",\"\",9.99,\"\",\"\",\"Roman\",\"Victor Hugo\","
        "\"\",\"Salle \xe0 manger\"\r\n\"\x84"
        "Faust\x93\",\"\",\"\",\"J\xfcrgen\"\r\n");
    RecordingUi ui;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("old.csv"), dir.file("old.qly"), ui).outcome, Outcome::Done);
    const auto recs = readCollection(dir.file("old.qly"));
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[1].title.str(), "Les Mis\xc3\xa9rables");
    EXPECT_EQ(recs[1].location.str(), "Salle \xc3\xa0 manger");
    // 0x84 and 0x93 are quotation marks in Windows-1252 but control characters in Latin-1, so this
    // tells the two encodings apart, which the accented letters alone would not.
    EXPECT_EQ(recs[2].title.str(),
              "\xe2\x80\x9e"
              "Faust\xe2\x80\x9c");
    EXPECT_EQ(recs[2].givenTo.str(), "J\xc3\xbcrgen");
    // Said once, at the end.
    EXPECT_EQ(ui.messages, std::vector<std::string>{dir.file("old.csv") +
                                                    ": 2 lines hold characters that are not UTF-8; they were "
                                                    "read as Windows-1252."});
}

// Another program leaves the sort keys blank: a book with a title gets them as a save would set
// them, so that it is listed under its title and author; keys given in the file are kept.
TEST(Conversion, BooksWithBlankSortKeysGetThemAtImport) {
    quillery::testing::TempFolder dir;
    using quillery::testing::line;
    // The blank first line is used up as the header. The numbers given to line() are columns: 1
    // the title, 7 the author, 29 the author key and 32 the title key.
    quillery::testing::writeFile(
        dir.file("other.csv"),
        "\r\n" + line({{1, "Dune"}, {7, "Frank Herbert"}}) + line({{1, "Emma"}}) +
            line({{1, "Kept"}, {7, "Ann"}, {29, "given author key"}, {32, "given title key"}}) +
            line({{1, "Half"}, {7, "Bo"}, {32, "given title key"}}) + line({{7, "No title"}}));
    RecordingUi ui;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("other.csv"), dir.file("other.QLY"), ui).outcome,
              Outcome::Done);
    const auto recs = readCollection(dir.file("other.QLY"));
    ASSERT_EQ(recs.size(), 6u);
    // Each pair is the title key, then the author key. A missing author leaves empty brackets in
    // the title key and a blank author key; a missing title leaves both blank, even with an
    // author. The two keys are filled separately: "Half" keeps the title key it was given and gets
    // only the author key, "Bo (Half)".
    const std::pair<std::string, std::string> keys[] = {
        {"", ""},
        {"Dune (Frank Herbert)", "Frank Herbert (Dune)"},
        {"Emma ()", ""},
        {"given title key", "given author key"},
        {"given title key", "Bo (Half)"},
        {"", ""},
    };
    for (size_t i = 0; i < recs.size(); ++i) {
        EXPECT_EQ(recs[i].titleKey.str(), keys[i].first) << i;
        EXPECT_EQ(recs[i].authorKey.str(), keys[i].second) << i;
    }
}

// An existing target is replaced only on Yes; No leaves it exactly as it was. A collection that is
// open is not replaced even on Yes.
TEST(Conversion, ExistingTargetsAreReplacedOnlyWhenConfirmed) {
    quillery::testing::TempFolder dir;
    const std::string source = dir.file("lib.qly");
    quillery::testing::writeRecords(source, sampleBooks());
    const std::string csv = dir.file("lib.CSV");
    quillery::testing::writeFile(csv, "keep me");

    RecordingUi no;
    EXPECT_EQ(exchange::convertToCsv(source, csv, no).outcome, Outcome::Cancelled);
    // Asked exactly once, and with the path of the target rather than of the source.
    EXPECT_EQ(no.asked, std::vector<std::string>{csv});
    EXPECT_EQ(quillery::testing::readFile(csv), "keep me");
    RecordingUi yes;
    yes.replace = true;
    EXPECT_EQ(exchange::convertToCsv(source, csv, yes).outcome, Outcome::Done);
    // The new file starts with the empty title of the header, which shows that the old text was
    // replaced.
    EXPECT_EQ(quillery::testing::readFile(csv).substr(0, 3), "\"\",");

    // Import over an existing collection.
    quillery::testing::writeFile(dir.file("new.csv"), "\"Only\"\r\n");
    const std::string before = quillery::testing::readFile(source);
    EXPECT_EQ(exchange::convertFromCsv(dir.file("new.csv"), source, no).outcome, Outcome::Cancelled);
    EXPECT_EQ(quillery::testing::readFile(source), before);

    BookRecord held;
    // Stands for the catalogue window, which keeps its collection open through a file object of
    // its own.
    records::KeyedFile window(store::bookFileDecl(), std::span<char>(held.image(), store::kRecordSize));
    window.setName(source);
    ASSERT_EQ(window.open(), 0);
    RecordingUi yesHeld;
    yesHeld.replace = true;
    auto r = exchange::convertFromCsv(dir.file("new.csv"), source, yesHeld);
    // The answer was Yes, so the refusal comes from the open collection and not from the user.
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(yesHeld.messages,
              std::vector<std::string>{"Error: Access Denied: " + source +
                                       " is the collection open in the catalogue window; open another "
                                       "collection there before replacing this one"});
    // Once this file is closed, the same import with the same answer succeeds below.
    ASSERT_EQ(window.close(), 0);
    EXPECT_EQ(readCollection(source).size(), sampleBooks().size());

    RecordingUi yesFree;
    yesFree.replace = true;
    EXPECT_EQ(exchange::convertFromCsv(dir.file("new.csv"), source, yesFree).outcome, Outcome::Done);
    const auto now = readCollection(source);
    // The only line of the file becomes the header record, so the collection that replaces the old
    // one holds a single record and none of the earlier books.
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].title.str(), "Only");
}

TEST(Conversion, FailuresAreReportedAndStopTheConversion) {
    quillery::testing::TempFolder dir;
    quillery::testing::writeFile(dir.file("text.qly"), "not a collection\r\n");
    // A real collection under the name of a text file. The exporter goes by the contents of its
    // source and not by the extension, and the name lets one case use the same file as source and
    // target.
    quillery::testing::writeRecords(dir.file("odd.CSV"), sampleBooks());
    struct Case {
        const char* name;
        bool exportIt;
        std::string source, target;
        std::vector<std::string> messages;
    };
    const Case table[] = {
        {"missing collection",
         true,
         dir.file("none.qly"),
         dir.file("none.CSV"),
         {"Error: File Not Found: " + dir.file("none.qly")}},
        {"not a collection",
         true,
         dir.file("text.qly"),
         dir.file("text.CSV"),
         {"Error: Invalid Record Declaration: " + dir.file("text.qly") + " is not a Quillery collection"}},
        {"target folder missing",
         true,
         dir.file("odd.CSV"),
         dir.file("no/such.CSV"),
         {"Error: File Not Found: " + dir.file("no/such.CSV")}},
        {"the collection itself as target",
         true,
         dir.file("odd.CSV"),
         dir.file("odd.CSV"),
         {"Error: The file to write is the file being converted: " + dir.file("odd.CSV")}},
        {"missing text file",
         false,
         dir.file("none.csv"),
         dir.file("none.QLY"),
         {"Error: File Not Found: " + dir.file("none.csv")}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        RecordingUi ui;
        // Yes to every question, so that no case can end as a cancelled conversion instead of the
        // failure it is there for.
        ui.replace = true;
        auto r = c.exportIt ? exchange::convertToCsv(c.source, c.target, ui)
                            : exchange::convertFromCsv(c.source, c.target, ui);
        EXPECT_EQ(r.outcome, Outcome::Failed);
        EXPECT_FALSE(r.status.ok());
        EXPECT_EQ(ui.messages, c.messages);
        // Every case must fail before its first record is counted.
        EXPECT_TRUE(ui.counts.empty());
        // Where source and target are one file, that file exists anyway; in the other cases
        // nothing may have been made under the target's name.
        if (c.source != c.target) {
            EXPECT_FALSE(std::filesystem::exists(c.target));
        }
    }
    // The case with the collection as its own target must be refused before the file is opened for
    // writing, or these records would be gone.
    EXPECT_EQ(readCollection(dir.file("odd.CSV")).size(), sampleBooks().size());
}

// Only a file is read, and only a file or a new name is written: a pipe, a device or a folder is
// refused at once with a message naming it, never waited on or read without end. A device is made
// here, never written under /dev.
TEST(Conversion, PipesDevicesAndFoldersAreRefused) {
    quillery::testing::TempFolder dir;
    const std::string fifo = dir.file("pipe.csv");
    // Nothing ever opens the other end, so a conversion that opened this pipe in the ordinary
    // blocking way would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.csv"));
    quillery::testing::writeRecords(dir.file("lib.qly"), sampleBooks());
    const auto notAFile = [](const std::string& path) {
        return "Error: " + path + " is not a file (a folder, a pipe or a device)";
    };
    struct Case {
        bool exportIt;
        std::string source, target;
    };
    const std::string device = dir.file("null.csv"), dangling = dir.file("dangling.csv");
    // Major 1 and minor 3 are the null device on Linux. Making a device node needs a privilege,
    // and without it the test fails here before any conversion is tried.
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    std::filesystem::create_symlink(dir.file("nowhere.csv"), dangling);
    const Case table[] = {
        {false, fifo, dir.file("a.QLY")},
        {false, "/dev/zero", dir.file("b.QLY")},
        {false, dir.file("folder.csv"), dir.file("c.QLY")},
        {true, dir.file("lib.qly"), fifo},
        {true, dir.file("lib.qly"), device},
        {true, dir.file("lib.qly"), dir.file("folder.csv")},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.source + " to " + c.target);
        RecordingUi ui;
        ui.replace = true;
        auto r = c.exportIt ? exchange::convertToCsv(c.source, c.target, ui)
                            : exchange::convertFromCsv(c.source, c.target, ui);
        EXPECT_EQ(r.outcome, Outcome::Failed);
        // The path at fault is the target of an export and the source of an import. It is the only
        // message; no second line about the state of the target follows.
        EXPECT_EQ(ui.messages, std::vector<std::string>{notAFile(c.exportIt ? c.target : c.source)});
        // The refusal comes before the question about replacing, although the answer would have
        // been Yes.
        EXPECT_TRUE(ui.asked.empty());
    }
    // A link to nothing is said to be one; nothing is made where it points.
    RecordingUi ui;
    ui.replace = true;
    EXPECT_EQ(exchange::convertToCsv(dir.file("lib.qly"), dangling, ui).outcome, Outcome::Failed);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Error: " + dangling + " is a link to " +
                                                    dir.file("nowhere.csv") + ", which does not exist"});
    // Moving a finished file over the target would have turned the pipe or the device into an
    // ordinary file, so each must still be of its own kind.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_character_file(device));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.csv")));
    // Lists the folder whole: none of the three .QLY targets was made, nor nowhere.csv at the end
    // of the link.
    EXPECT_EQ(quillery::testing::namesIn(dir.path()),
              (std::vector<std::string>{"dangling.csv", "folder.csv", "lib.qly", "null.csv", "pipe.csv"}));
}

// A bad line stops the import before anything is replaced: the old collection stays as it was, and
// no partial collection is left beside it.
TEST(Conversion, ImportStoppedByABadNumberLeavesTheTargetAsItWas) {
    quillery::testing::TempFolder dir;
    quillery::testing::writeFile(dir.file("bad.csv"),
                                 "\"\"\r\n\"One\",\"\",1.00\r\n\"Two\",\"\",123456.00\r\n\"Three\"\r\n");
    const std::string target = dir.file("bad.QLY");
    const std::string numberError = "Error: " + dir.file("bad.csv") +
                                    ": Line 3: the number 123456.00 in column 3 (BUYPRICE) is outside "
                                    "-99999.99 to 99999.99";
    RecordingUi ui;
    auto r = exchange::convertFromCsv(dir.file("bad.csv"), target, ui);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    // Two messages in this order: the reason, then what became of the target. With no earlier file
    // there it "was not made"; the second run below, over an existing collection, says "is left as
    // it was".
    EXPECT_EQ(ui.messages, (std::vector<std::string>{numberError, target + " was not made."}));
    EXPECT_FALSE(std::filesystem::exists(target));

    quillery::testing::writeRecords(target, sampleBooks());
    const std::string before = quillery::testing::readFile(target);
    RecordingUi force;
    force.replace = true;
    EXPECT_EQ(exchange::convertFromCsv(dir.file("bad.csv"), target, force).outcome, Outcome::Failed);
    EXPECT_EQ(force.messages, (std::vector<std::string>{numberError, target + " is left as it was."}));
    EXPECT_EQ(quillery::testing::readFile(target), before);
    // Shows that the unfinished collection, which is built under another name, was removed both
    // times.
    EXPECT_EQ(quillery::testing::namesIn(dir.path()), (std::vector<std::string>{"bad.QLY", "bad.csv"}));
}

// The window runs a conversion a slice at a time between timer ticks, and may end it early.
TEST(Conversion, SlicedConversionsCanBeStopped) {
    quillery::testing::TempFolder dir;
    std::string file;
    for (int i = 1; i <= 5; ++i) file += "\"Book " + std::to_string(i) + "\"\r\n";
    quillery::testing::writeFile(dir.file("five.csv"), file);
    // A time already gone by when it reaches step(), so every slice ends as soon as it may.
    const auto past = exchange::CsvImport::Clock::now();

    RecordingUi ui;
    exchange::CsvImport import(ui);
    ASSERT_TRUE(import.start(dir.file("five.csv"), dir.file("five.qly")));
    EXPECT_TRUE(import.step(past));  // a deadline already passed: one record per slice
    EXPECT_TRUE(import.step(past));
    EXPECT_EQ(ui.counts, (std::vector<int64_t>{1, 2}));
    import.stop();
    import.stop();
    // After a stop, step() returns false, which tells the caller's loop to end. The second stop()
    // must change nothing: there is still one message and one call of finished().
    EXPECT_FALSE(import.step());
    EXPECT_EQ(import.result().outcome, Outcome::Cancelled);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Stopped: " + dir.file("five.qly") + " was not made."});
    EXPECT_EQ(ui.finishedCalls(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("five.qly")));

    RecordingUi whole;
    exchange::CsvImport all(whole);
    ASSERT_TRUE(all.start(dir.file("five.csv"), dir.file("all.qly")));
    // Each slice does at least one record even with its deadline passed, so this loop comes to an
    // end; five records are counted over it.
    while (all.step(past)) {
    }
    EXPECT_EQ(all.result().outcome, Outcome::Done);
    EXPECT_EQ(whole.counts.size(), 5u);
    EXPECT_EQ(readCollection(dir.file("all.qly")).size(), 5u);

    RecordingUi out;
    quillery::testing::writeFile(dir.file("all.CSV"), "old lines\r\n");
    out.replace = true;
    exchange::CsvExport exportJob(out);
    ASSERT_TRUE(exportJob.start(dir.file("all.qly"), dir.file("all.CSV")));
    // One record has been exported by now, yet the old lines must still be in the target
    // afterwards: new lines reach it only when the export is complete.
    EXPECT_TRUE(exportJob.step(past));
    exportJob.stop();
    EXPECT_EQ(out.messages,
              std::vector<std::string>{"Stopped: " + dir.file("all.CSV") + " is left as it was."});
    EXPECT_EQ(quillery::testing::readFile(dir.file("all.CSV")), "old lines\r\n");
    // No five.qly from the stopped import and no partial file from the stopped export.
    EXPECT_EQ(quillery::testing::namesIn(dir.path()),
              (std::vector<std::string>{"all.CSV", "all.qly", "five.csv"}));
}

// What a killed run left beside the target is removed by the next conversion to it, but only when
// the process that made it is gone; a file of a process that still lives is left alone.
TEST(Conversion, LeftoversOfKilledRunsGoWithTheNextConversion) {
    quillery::testing::TempFolder dir;
    quillery::testing::writeFile(dir.file("books.csv"), "\"Only\"\r\n");
    // The child ends at once and is waited for, since a process that has ended keeps its number
    // until its parent collects it. After that the number stands for a process that is gone.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The name is the target's, then ".new-", the number of the process that made it, and a
    // running number.
    const std::string dead = "books.QLY.new-" + std::to_string(gone) + "-1";
    const std::string alive = "books.QLY.new-1-1";  // the first process lives as long as the machine
    // The first three belong to the dead process: a partial collection, its journal, and a
    // leftover made beside that leftover. The fourth belongs to a living process, and the last has
    // no process number to judge by.
    for (const std::string& name : {dead, dead + "-journal", dead + ".new-" + std::to_string(gone) + "-2",
                                    alive, std::string("books.QLY.new-x")})
        quillery::testing::writeFile(dir.file(name), "partial");
    RecordingUi ui;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("books.csv"), dir.file("books.QLY"), ui).outcome,
              Outcome::Done);
    // The three files of the dead process are gone and the other two have stayed, beside the new
    // collection.
    EXPECT_EQ(quillery::testing::namesIn(dir.path()),
              (std::vector<std::string>{"books.QLY", "books.QLY.new-1-1", "books.QLY.new-x", "books.csv"}));
}

// A write that fails (the disk is full, here a file size limit of the process) is an error and not
// a finished conversion, and the file that was there stays as it was.
TEST(Conversion, ConversionsOnAFullDiskLeaveTheTargetAsItWas) {
    quillery::testing::TempFolder dir;
    std::string lines;
    // 400 notes of 3000 characters make about 1.2 million bytes, well over the limit of 524288 set
    // below, so both directions run into it partway.
    for (int i = 0; i < 400; ++i)
        lines += quillery::testing::line({{1, "Book " + std::to_string(i)}, {34, std::string(3000, 'n')}});
    quillery::testing::writeFile(dir.file("full.csv"), lines);
    RecordingUi first;
    // Made without a limit, so that the result can serve as the source of the export and as the
    // target of the import.
    ASSERT_EQ(exchange::convertFromCsv(dir.file("full.csv"), dir.file("lib.qly"), first).outcome,
              Outcome::Done);
    quillery::testing::writeFile(dir.file("lib.CSV"), "old lines\r\n");
    const std::string collectionBefore = quillery::testing::readFile(dir.file("lib.qly"));

    struct Case {
        const char* name;
        bool exportIt;
        std::string source, target, error;
    };
    // The export's message is given whole; for the import only its beginning is given, and only
    // that much is compared below.
    const Case table[] = {
        {"export", true, dir.file("lib.qly"), dir.file("lib.CSV"),
         "Error: Cannot write " + dir.file("lib.CSV") + ": File too large"},
        {"import", false, dir.file("full.csv"), dir.file("lib.qly"), "Error: " + dir.file("lib.qly") + ": "},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        const std::string before = quillery::testing::readFile(c.target);
        // The limit lasts as long as the process and would spoil the rest of the test run, so it
        // is set in a child. A failed check inside a child would not reach the parent's results,
        // so the findings come back as the exit status.
        const int status = quillery::testing::inChild([&] {
            quillery::testing::limitFileSize(512 << 10);
            RecordingUi ui;
            ui.replace = true;
            auto r = c.exportIt ? exchange::convertToCsv(c.source, c.target, ui)
                                : exchange::convertFromCsv(c.source, c.target, ui);
            // 1 stands for a wrong outcome or number of messages, 2 for a wrong reason, 3 for a
            // wrong word on the target, and 0 for all as expected.
            if (r.outcome != Outcome::Failed || ui.messages.size() != 2) return 1;
            if (ui.messages[0].substr(0, c.error.size()) != c.error) return 2;
            return ui.messages[1] == c.target + " is left as it was." ? 0 : 3;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(quillery::testing::readFile(c.target), before);
        EXPECT_EQ(quillery::testing::namesIn(dir.path()),
                  (std::vector<std::string>{"full.csv", "lib.CSV", "lib.qly"}));
    }
    // The collection was the source of one case and the target of the other, and neither may have
    // changed it.
    EXPECT_EQ(quillery::testing::readFile(dir.file("lib.qly")), collectionBefore);
}

// Each write and each sync of a conversion failed in turn, the writes as on a full disk and the
// syncs as on a failing device: every one ends the conversion with its reason, and the target and
// its folder are as they were.
TEST(Conversion, EachFailedWriteOrSyncLeavesTheTargetAsItWas) {
    quillery::testing::TempFolder dir;
    std::string lines;
    for (int i = 0; i < 3; ++i) lines += quillery::testing::line({{1, "Book " + std::to_string(i)}});
    quillery::testing::writeFile(dir.file("books.csv"), lines);
    RecordingUi first;
    ASSERT_EQ(exchange::convertFromCsv(dir.file("books.csv"), dir.file("lib.qly"), first).outcome,
              Outcome::Done);
    quillery::testing::writeFile(dir.file("lib.CSV"), "old lines\r\n");
    // Listed before any run with a fault, as the state the folder must return to after each one.
    const std::vector<std::string> names = quillery::testing::namesIn(dir.path());

    struct Case {
        const char* name;
        bool exportIt;
        std::string source, target, reason[2];  // the reason for a failed write, then for a sync
    };
    // The two directions word the same fault differently: the export gives the system's text for
    // the error, the import the text of the database that holds the collection.
    const Case table[] = {
        {"export",
         true,
         dir.file("lib.qly"),
         dir.file("lib.CSV"),
         {"Error: Cannot write " + dir.file("lib.CSV") + ": No space left on device",
          "Error: Cannot write " + dir.file("lib.CSV") + ": Input/output error"}},
        {"import",
         false,
         dir.file("books.csv"),
         dir.file("lib.qly"),
         {"Error: " + dir.file("lib.qly") + ": database or disk is full",
          "Error: " + dir.file("lib.qly") + ": disk I/O error"}},
    };
    // The target is passed separately from the case, so that the counting run can write to a name
    // of its own.
    auto convert = [](const Case& c, const std::string& target, RecordingUi& ui) {
        ui.replace = true;
        return c.exportIt ? exchange::convertToCsv(c.source, target, ui)
                          : exchange::convertFromCsv(c.source, target, ui);
    };
    for (const Case& c : table) {
        // How many writes and syncs a whole conversion makes, counted on a target of its own.
        const std::string counted = dir.file(c.exportIt ? "counted.CSV" : "counted.qly");
        int steps[2] = {0, 0};
        {
            // Steps are numbered from 1, so number 0 fails none of them; the conversion runs
            // through while its writes and syncs are counted.
            quillery::testing::FileFault none(Fault::Write, 0, EIO);
            RecordingUi ui;
            ASSERT_EQ(convert(c, counted, ui).outcome, Outcome::Done) << c.name;
            steps[0] = quillery::files::writesSeen();
            steps[1] = quillery::files::syncsSeen();
        }
        // Must go before the runs below, which compare the folder with the names listed at the
        // start.
        std::filesystem::remove(counted);
        // With a count of zero the loop below would run no round at all and the test would pass
        // without having tried anything.
        EXPECT_GT(steps[0], 0) << c.name;
        EXPECT_GT(steps[1], 0) << c.name;
        const std::string before = quillery::testing::readFile(c.target);
        // 0 takes the writes and 1 the syncs; the same number picks the count, the kind of fault,
        // its error and the expected reason.
        for (int sync = 0; sync < 2; ++sync) {
            // One whole conversion for each step: if a conversion made 4 writes, it would be run 4
            // times, with the first, second, third and fourth write failing in turn.
            for (int n = 1; n <= steps[sync]; ++n) {
                const quillery::testing::FileFaultCase fault{sync ? Fault::Sync : Fault::Write, n,
                                                             sync ? EIO : ENOSPC};
                SCOPED_TRACE(std::string(c.name) + ", " + describe(fault));
                quillery::testing::FileFault failing(fault);
                RecordingUi ui;
                const auto r = convert(c, c.target, ui);
                // Without this, a run that never reached step n would be judged as if the fault
                // had struck.
                ASSERT_TRUE(failing.happened());
                EXPECT_EQ(r.outcome, Outcome::Failed);
                EXPECT_EQ(ui.messages,
                          (std::vector<std::string>{c.reason[sync], c.target + " is left as it was."}));
                // The text read once before the loops serves for every round, because no failed
                // round may change the target for the next.
                EXPECT_EQ(quillery::testing::readFile(c.target), before);
                EXPECT_EQ(quillery::testing::namesIn(dir.path()), names);
            }
        }
    }
}

}  // namespace
