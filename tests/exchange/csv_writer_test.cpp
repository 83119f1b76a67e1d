// The writer's exact output, and writing then reading giving back the same record images.
#include "exchange/csv_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/child_process.h"
#include "exchange/csv_test_support.h"
#include "support/temp_folder.h"

using namespace quillery;
using store::BookRecord;

namespace {

// Passes one record through a whole create, append and close, then returns the file's bytes. The
// checks are EXPECT, not ASSERT, because ASSERT can only be used in a function that returns void.
// The file is read only after close, when the writer has finished with it.
std::string writeOne(const BookRecord& rec) {
    quillery::testing::TempFolder dir;
    exchange::CsvWriter writer(store::bookFileDecl());
    EXPECT_EQ(writer.create(dir.file("out.csv"), dir.file("out.csv")), 0);
    EXPECT_EQ(writer.append(rec.image()), 0);
    EXPECT_EQ(writer.close(), 0);
    return quillery::testing::readFile(dir.file("out.csv"));
}

// Each text is the number of its own column, so two swapped columns change the expected line.
// Column 12 is left unset and must still come out as 0.00.
TEST(CsvWriter, WritesAllColumnsInOrder) {
    BookRecord r;
    // Set through the record's members, not the declaration, so that a column out of place shows.
    r.title = "c1", r.buyDate = "c2", r.givenTo = "c4", r.dateGiven = "c5", r.category = "c6";
    r.author = "c7", r.review = "c8", r.location = "c9", r.length = "c10", r.edition = "c11";
    r.isbn = "c13", r.copyDate = "c14", r.printDate = "c15", r.custom1 = "c16", r.publisher = "c17";
    r.custom2 = "c18", r.condition = "c19", r.rating = "c20", r.lentTo = "c21", r.dateLent = "c22";
    r.graphicFile = "c23", r.authorKey = "c29", r.star2Key = "c30", r.star3Key = "c31";
    r.titleKey = "c32", r.contents = "c34", r.cast = "c35";
    ASSERT_TRUE(r.buyPrice.setCents(-350));
    // These fill columns 24 to 28 and column 33. The -5 shows that a date is written with its
    // sign, and 255 that a byte is written unsigned; read as signed it would be -1.
    r.deleted = 1;
    r.created.date = -5;
    r.created.time = 2;
    r.changed.date = 77;
    r.changed.time = 360001;
    r.reservedSortFlag = 255;
    EXPECT_EQ(writeOne(r),
              "\"c1\",\"c2\",-3.50,\"c4\",\"c5\",\"c6\",\"c7\",\"c8\",\"c9\",\"c10\",\"c11\",0.00,\"c13\","
              "\"c14\",\"c15\",\"c16\",\"c17\",\"c18\",\"c19\",\"c20\",\"c21\",\"c22\",\"c23\",1,-5,2,77,"
              "360001,\"c29\",\"c30\",\"c31\",\"c32\",255,\"c34\",\"c35\"\r\n");
    // A blank record still gives all 35 columns: empty texts keep their quotation marks, while
    // numbers stand bare as 0 or 0.00.
    EXPECT_EQ(
        writeOne(BookRecord()),
        "\"\",\"\",0.00,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0.00,\"\",\"\",\"\",\"\",\"\",\"\",\"\","
        "\"\",\"\",\"\",\"\",0,0,0,0,0,\"\",\"\",\"\",\"\",0,\"\",\"\"\r\n");
}

TEST(CsvWriter, TextAndNumberForms) {
    struct Form {
        std::function<void(BookRecord&)> set;
        std::string lineStart;  // the line begins with this
    };
    // Title is column 1 and the price column 3, so a price row starts with two empty quoted texts.
    // Quotation marks are doubled, blanks at the end go while those in front stay, and line breaks
    // are written raw inside the quotes. The -5 cents matter because the whole part is 0 and
    // carries no sign: the minus must be written separately to give -0.05.
    const Form table[] = {
        {[](BookRecord& r) { r.title = "Say \"hi\""; }, "\"Say \"\"hi\"\"\","},
        {[](BookRecord& r) { r.title = "\""; }, "\"\"\"\","},
        {[](BookRecord& r) { r.title = "  lead, trail  "; }, "\"  lead, trail\","},
        {[](BookRecord& r) { r.title = "two\r\nlines\nand\rmore"; }, "\"two\r\nlines\nand\rmore\","},
        {[](BookRecord& r) { (void)r.buyPrice.setCents(-5); }, "\"\",\"\",-0.05,"},
        {[](BookRecord& r) { (void)r.buyPrice.setCents(9999999); }, "\"\",\"\",99999.99,"},
        {[](BookRecord& r) { (void)r.buyPrice.setCents(-9999999); }, "\"\",\"\",-99999.99,"},
        {[](BookRecord& r) { (void)r.buyPrice.setCents(1250); }, "\"\",\"\",12.50,"},
        {[](BookRecord& r) { (void)r.buyPrice.setCents(7); }, "\"\",\"\",0.07,"},
    };
    for (const Form& f : table) {
        SCOPED_TRACE(f.lineStart);
        BookRecord r;
        f.set(r);
        const std::string out = writeOne(r);
        EXPECT_EQ(out.substr(0, f.lineStart.size()), f.lineStart);
    }
    BookRecord r;
    // The smallest 32-bit value has no positive counterpart in an int, so formatting by negating
    // first would overflow. The text searched for spans columns 24 to 28.
    r.created.date = INT32_MIN;
    EXPECT_NE(writeOne(r).find(",0,-2147483648,0,0,0,"), std::string::npos);
}

// Everything the writer can hold comes back byte for byte: full-width fields, quotation marks,
// commas and every kind of line break in any column, blanks before a value.
TEST(CsvWriter, WrittenRecordsReadBackIdentical) {
    std::vector<BookRecord> recs(4);
    recs[0].created.date = 80000;  // a header record: blank but for its stamp
    recs[1].title = std::string(100, 'T');
    // 4998 letters and one two-byte UTF-8 character make 5000 bytes, so a loss at the very end of
    // the field would split or drop the character.
    recs[1].contents = std::string(4998, 'n') + "\xc3\xa9";
    // Each of the 7999 marks is doubled in the file: 15998 + 1 + the 2 enclosing ones = 16001
    // bytes for a value of 8000. The reader must therefore not measure a field by its length in
    // the file.
    recs[1].cast = std::string(7999, '"') + "x";
    (void)recs[1].value.setCents(-9999999);
    recs[1].deleted = 200;
    recs[2].title = "  \"Quoted\", with commas,";
    recs[2].author = "\r\n";
    recs[2].contents = "line one\r\nline two\nline three\r";
    recs[2].graphicFile = "/home/ann/pictures/a,b.jpg";
    recs[2].changed.time = 8640001;
    recs[3].title = "\t tabbed";
    recs[3].rating = "*****";
    store::buildKeys(recs[3]);

    quillery::testing::TempFolder dir;
    exchange::CsvWriter writer(store::bookFileDecl());
    ASSERT_EQ(writer.create(dir.file("rt.csv"), dir.file("rt.csv")), 0);
    for (const BookRecord& r : recs) ASSERT_EQ(writer.append(r.image()), 0);
    ASSERT_EQ(writer.close(), 0);

    const auto back = quillery::testing::readAll(dir.file("rt.csv"));
    // This has to stop the test on a mismatch, because the loop below indexes both vectors by the
    // same i.
    ASSERT_EQ(back.records.size(), recs.size()) << back.endMessage;
    for (size_t i = 0; i < recs.size(); ++i) {
        SCOPED_TRACE(i);
        for (const auto& f : store::bookFileDecl().fields)
            EXPECT_EQ(quillery::testing::fieldText(back.records[i], f.name),
                      quillery::testing::fieldText(recs[i], f.name))
                << f.name;
        // The comparison by field names the column that differs, but fieldText drops trailing
        // blanks; the whole image also catches differences in padding. The length is passed so
        // that zero bytes do not end the string.
        EXPECT_EQ(std::string(back.records[i].image(), store::kRecordSize),
                  std::string(recs[i].image(), store::kRecordSize));
    }
}

// The writer fills only a file of its own: never one that is there already, and a failed write
// (here past a file size limit, as on a full disk) is an error named after the file shown.
TEST(CsvWriter, CreateAndWriteFailuresAreErrors) {
    quillery::testing::TempFolder dir;
    exchange::CsvWriter writer(store::bookFileDecl());
    EXPECT_EQ(writer.create(dir.file("no/such/folder.csv"), "shown.csv"), records::kFileNotFound);
    EXPECT_FALSE(writer.isOpen());
    quillery::testing::writeFile(dir.file("there.csv"), "keep");
    EXPECT_NE(writer.create(dir.file("there.csv"), "shown.csv"), 0);
    EXPECT_EQ(quillery::testing::readFile(dir.file("there.csv")), "keep");

    // Runs in a child process so that the file size limit does not stay on the test program. The
    // result comes back as an exit code: 1 when the file cannot be created, 2 for a wrong or
    // absent error, 3 for another message.
    const int status = quillery::testing::inChild([&] {
        quillery::testing::limitFileSize(1 << 20);
        if (writer.create(dir.file("big.csv"), "shown.csv") != 0) return 1;
        BookRecord r;
        r.contents = std::string(5000, 'x');
        int rc = 0;
        // Each record takes over 5000 bytes, so the limit of 1048576 is passed by the 210th; 2000
        // rounds are ample. If no append fails, close must report the error.
        for (int i = 0; i < 2000 && rc == 0; ++i) rc = writer.append(r.image()).code();
        if (rc == 0) rc = writer.close().code();
        if (rc != records::kFileSystemError) return 2;
        return records::fileError() == "Cannot write shown.csv: File too large" ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
