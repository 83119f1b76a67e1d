// The lenient reader on real files: every rule that decides where a value or a record ends, what a
// numeric field holds, and which character set a file is read in.
#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/csv_test_support.h"
#include "support/temp_folder.h"

using namespace quillery;
using quillery::testing::fieldText;
using quillery::testing::line;
using quillery::testing::readAll;

namespace {

// One expected field of one record. Fields a case does not list are not compared, so a case names
// just the ones its rule touches.
struct Check {
    // Counts from zero and must stay below the case's record count, because the test indexes the
    // vector of records with it unchecked.
    size_t record;
    const char* field;
    // The field as fieldText prints it, not as the file has it: an empty price is \"0.00\", an
    // empty BYTE \"0\", and text read from Windows-1252 bytes appears as UTF-8.
    std::string value;
};

// One file and what reading it must give. The name doubles as the test's name once its punctuation
// is replaced, so two names must differ in more than punctuation.
struct Case {
    const char* name;
    std::string file;
    // The exact number of records, so a case also fails when a terminator is missed or a record is
    // made up, even if the checked fields are right.
    size_t records;
    std::vector<Check> checks;
};

// Longer than the 100 characters TITLE holds, so cases can show the cut and what happens to the
// remaining 50. It has to stay above kCases: objects of one source file are constructed in the
// order they are defined, and the table copies this string.
const std::string k150(150, 'a');

// Where one value ends decides the column of the next. In the CR LF file of \"A\",x, \"B\",y and
// \"C\", the second value runs from x over the line feed to the comma after \"B\"; the third is y,
// a line feed and \"C\", which as a price reads 0.00. For BYTE, 300 is 256 + 44 and gives 44. In
// the cut UTF-8 case, E2 and 82 become two characters, written C3 A2 and E2 80 9A. A hex escape
// takes every hex digit that follows, so the Ctrl-Z before cd needs its literal split in two.
const Case kCases[] = {
    {"quotes doubled inside, commas kept",
     "\"Say \"\"hi\"\", he said\",\"\"\r\n",
     1,
     {{0, "TITLE", "Say \"hi\", he said"}, {0, "BUYDATE", ""}}},
    {"bare values and bare empty fields",
     "Dune,,,Ann Lee\r\n",
     1,
     {{0, "TITLE", "Dune"}, {0, "BUYDATE", ""}, {0, "BUYPRICE", "0.00"}, {0, "GIVENTO", "Ann Lee"}}},
    {"an empty line is a blank record",
     "\"A\"\r\n\r\n\"B\"\r\n",
     3,
     {{1, "TITLE", ""}, {1, "CAST", ""}, {1, "VALUE", "0.00"}, {1, "DELETED", "0"}, {2, "TITLE", "B"}}},
    {"one enclosed value, the rest cleared",
     "\"Dune\"\r\n",
     1,
     {{0, "TITLE", "Dune"}, {0, "AUTHOR", ""}, {0, "VALUE", "0.00"}, {0, "CREATEDDATE", "0"}}},
    {"the end of the file ends the last record",
     "\"A\"\r\n\"B\",\"x\"",
     2,
     {{1, "TITLE", "B"}, {1, "BUYDATE", "x"}}},
    {"a terminator after a comma ends the record",
     "\"A\",\r\n\"B\"\r\n",
     2,
     {{0, "TITLE", "A"}, {0, "BUYDATE", ""}, {1, "TITLE", "B"}}},
    {"values after the 35th are dropped, quoted line breaks in them too",
     line({{1, "\"A\""}, {35, "\"cast\""}, {36, "\"x\r\ny\""}, {37, "z"}}, 37) + "\"B\"\r\n",
     2,
     {{0, "CAST", "cast"}, {1, "TITLE", "B"}}},
    {"BYTE keeps the low 8 bits",
     line({{1, "\"A\""}, {24, "300"}, {33, "-1"}}),
     1,
     {{0, "DELETED", "44"}, {0, "LISTBYSTARS", "255"}}},
    {"a grouped price stops at the comma",
     "\"T\",\"\",1,234.00,\"x\"\r\n",
     1,
     {{0, "BUYPRICE", "1.00"}, {0, "GIVENTO", "234.00"}, {0, "DATEGIVEN", "x"}}},
    {"a quoted price reads as the number it holds",
     "\"T\",\"\",\"12.50\",\"Ann\",\"1,234.00\",\"x\"\r\n",
     1,
     {{0, "BUYPRICE", "12.50"}, {0, "GIVENTO", "Ann"}, {0, "DATEGIVEN", "1,234.00"}, {0, "CATEGORY", "x"}}},
    {"a quoted value that is not one number reads as zero, passed over whole",
     "\"T\",\"\",\"1,234.00\",\"Ann\",,,,,,,,\"12.50 each\",\"x\"\r\n",
     1,
     {{0, "BUYPRICE", "0.00"}, {0, "GIVENTO", "Ann"}, {0, "VALUE", "0.00"}, {0, "ISBN", "x"}}},
    {"a line feed alone does not end a record in a file with CR LF",
     "\"A\",x\n\"B\",y\n\"C\"\r\n",
     1,
     {{0, "TITLE", "A"}, {0, "BUYDATE", "x\n\"B\""}, {0, "BUYPRICE", "0.00"}, {0, "GIVENTO", ""}}},
    {"a carriage return alone is an ordinary character",
     "\"A\",x\ry,\"p\rq\"\r\n",
     1,
     {{0, "BUYDATE", "x\ry"}, {0, "BUYPRICE", "0.00"}}},
    {"line breaks inside quotation marks belong to the value",
     line({{1, "\"A\""}, {34, "\"one\r\ntwo\nthree\""}, {35, "\"x\""}}),
     1,
     {{0, "CONTENTS", "one\r\ntwo\nthree"}, {0, "CAST", "x"}}},
    {"Ctrl-Z where a record starts ends the file", "\"A\"\r\n\x1a\"B\"\r\n", 1, {{0, "TITLE", "A"}}},
    {"Ctrl-Z inside a text value ends the value",
     "\"ab\x1a"
     "cd\",xy\x1azz,,\"q\"\r\n",
     1,
     {{0, "TITLE", "ab"}, {0, "BUYDATE", "xy"}, {0, "BUYPRICE", "0.00"}, {0, "GIVENTO", "q"}}},
    {"blanks, tabs and carriage returns before a value are skipped",
     "  \t\"  A\",  b  ,\t 7.5,\r\"g\"\r\n",
     1,
     {{0, "TITLE", "  A"}, {0, "BUYDATE", "b"}, {0, "BUYPRICE", "7.50"}, {0, "GIVENTO", "g"}}},
    {"what follows a closing quotation mark is skipped",
     "\"ab\"cd,\"x\"\r\n",
     1,
     {{0, "TITLE", "ab"}, {0, "BUYDATE", "x"}}},
    {"a bare value is cut at the field width, the rest skipped",
     k150 + ",\"x\"\r\n",
     1,
     {{0, "TITLE", std::string(100, 'a')}, {0, "BUYDATE", "x"}}},
    {"an enclosed value is cut, the rest skipped to its real end",
     "\"" + k150 + "\"\"q\"\", r\",\"x\"\r\n",
     1,
     {{0, "TITLE", std::string(100, 'a')}, {0, "BUYDATE", "x"}}},
    {"the width counts characters, not bytes",
     std::string(99, 'a') + "\xc3\xa9\xc3\xa9,\"x\"\r\n",
     1,
     {{0, "TITLE", std::string(99, 'a') + "\xc3\xa9"}, {0, "BUYDATE", "x"}}},
    {"a character of four bytes ending exactly at the width is kept",
     "\"" + std::string(99, 'a') + "\xf0\x9f\x93\x9a\"\r\n",
     1,
     {{0, "TITLE", std::string(99, 'a') + "\xf0\x9f\x93\x9a"}}},
    {"a UTF-8 byte order mark is skipped",
     "\xef\xbb\xbf\"A\",\"\xc3\xa9t\xc3\xa9\"\r\n",
     1,
     {{0, "TITLE", "A"}, {0, "BUYDATE", "\xc3\xa9t\xc3\xa9"}}},
    {"an empty file holds no record", "", 0, {}},
    {"in a file without CR LF a line feed ends a record",
     "\"A\",x\n\"B\",y\nC",
     3,
     {{0, "TITLE", "A"}, {0, "BUYDATE", "x"}, {1, "TITLE", "B"}, {1, "BUYDATE", "y"}, {2, "TITLE", "C"}}},
    {"in a file without CR LF a line feed inside quotation marks belongs to the value",
     "\"A\",\"one\ntwo\"\n\"B\"\n",
     2,
     {{0, "BUYDATE", "one\ntwo"}, {1, "TITLE", "B"}}},
    {"in a file without CR LF a carriage return alone is an ordinary character, an empty line a record",
     "A\rb,x\n\n\"C\"\n",
     3,
     {{0, "TITLE", "A\rb"}, {1, "TITLE", ""}, {2, "TITLE", "C"}}},
    {"a byte that is not UTF-8 is read as Windows-1252, the UTF-8 beside it as it is",
     "\"caf\xc3\xa9 \xe9t\xe9\"\r\n",
     1,
     {{0, "TITLE", "caf\xc3\xa9 \xc3\xa9t\xc3\xa9"}}},
    {"a UTF-8 character cut short is read byte by byte",
     "\"a\xe2\x82\",\"\xc3\"\r\n",
     1,
     {{0, "TITLE", "a\xc3\xa2\xe2\x80\x9a"}, {0, "BUYDATE", "\xc3\x83"}}},
};

// Needs no set-up of its own; each case gets a fresh folder inside the test body.
class CsvReaderCases : public ::testing::TestWithParam<Case> {};

TEST_P(CsvReaderCases, ReadsAsExpected) {
    const Case& c = GetParam();
    quillery::testing::TempFolder dir;
    const std::string path = dir.file("in.csv");
    quillery::testing::writeFile(path, c.file);
    const auto result = readAll(path);
    // Reading ends with a code in every case, even a good one. This code means the records ran
    // out; a file refused halfway ends with a different one, and the message then tells why.
    EXPECT_EQ(result.endCode, records::kRecordNotAvailable) << result.endMessage;
    // Must stop the test here rather than note the failure and go on, since the checks below index
    // the records.
    ASSERT_EQ(result.records.size(), c.records);
    for (const Check& check : c.checks) {
        // Without it a failed comparison would show two strings but not the field or record they
        // belong to.
        SCOPED_TRACE(std::string(check.field) + " of record " + std::to_string(check.record));
        EXPECT_EQ(fieldText(result.records[check.record], check.field), check.value);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite. So \"quotes doubled inside, commas kept\" becomes
// quotes_doubled_inside__commas_kept.
INSTANTIATE_TEST_SUITE_P(Format, CsvReaderCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// The numeric columns, one line per case: the longest leading number, exact decimal rounding.
TEST(CsvReader, NumbersReadAsTheirLongestLeadingPart) {
    // The column counts from one, as in the file; the other two members are the text put into the
    // file and the text the field must give back.
    struct Num {
        int column;
        const char* written;
        const char* read;
    };
    // Column 3 is a price with two decimals, 25 a whole number, 24 a BYTE. Halves round away from
    // zero by the decimal digits written: 2.345 gives 2.35 and -2.345 gives -2.35, while 2.3449999
    // stays at 2.34. An exponent counts for a price only when digits follow the e, so 1e2 is
    // 100.00 but 1e is 1.00; a whole number stops at the e, so 1e5 there is 1. The twenty nines
    // are one less than a multiple of 256, hence 255.
    const Num table[] = {
        {3, "12.5", "12.50"},
        {3, "-3.755", "-3.76"},
        {3, "2.345", "2.35"},
        {3, "-2.345", "-2.35"},
        {3, "2.3449999", "2.34"},
        {3, "1e2", "100.00"},
        {3, "1.5E-1", "0.15"},
        {3, ".5", "0.50"},
        {3, "+7", "7.00"},
        {3, "12abc", "12.00"},
        {3, "abc", "0.00"},
        {3, "0.005", "0.01"},
        {3, "0.0049", "0.00"},
        {3, "99999.994", "99999.99"},
        {3, "-99999.99", "-99999.99"},
        {3, "1e", "1.00"},
        {3, "007.10", "7.10"},
        {3, "-", "0.00"},
        {3, "0e999999999", "0.00"},
        {3, "123456e-3", "123.46"},
        {3, "5.", "5.00"},
        {25, "-17", "-17"},
        {25, "12.9", "12"},
        {25, "2147483647", "2147483647"},
        {25, "-2147483648", "-2147483648"},
        {25, "1e5", "1"},
        {25, "\"42\"", "42"},
        {25, "\"42 days\"", "0"},
        {24, "256", "0"},
        {24, "-1", "255"},
        {24, "99999999999999999999", "255"},
    };
    std::string file;
    // Column 4 holds a marker in every line. Next to a price in column 3 it shows that whatever
    // follows the number, such as abc in 12abc, is passed over up to the comma and does not shift
    // the later values.
    for (const Num& n : table) file += line({{1, "\"T\""}, {n.column, n.written}, {4, "\"after\""}});
    quillery::testing::TempFolder dir;
    quillery::testing::writeFile(dir.file("n.csv"), file);
    const auto result = readAll(dir.file("n.csv"));
    // One record per row is what lets the loop below pair record i with row i; a lost or extra
    // record would compare every later row with the wrong one.
    ASSERT_EQ(result.records.size(), std::size(table)) << result.endMessage;
    const auto& decl = store::bookFileDecl();
    for (size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].written);
        // The declaration's fields count from zero and the table's columns from one, hence the
        // subtraction: column 3 is fields[2], BUYPRICE.
        EXPECT_EQ(fieldText(result.records[i], decl.fields[size_t(table[i].column - 1)].name), table[i].read);
        EXPECT_EQ(fieldText(result.records[i], "GIVENTO"), "after");
    }
}

// A number that does not fit its field stops the reading with a message naming the physical line;
// it is never stored wrapped or clamped, and the records before it are delivered.
TEST(CsvReader, NumberOutOfRangeOrAValueLeftOpenNamesTheLine) {
    // A file that must be refused, the number of records delivered before that, and the whole
    // message.
    struct Bad {
        std::string file;
        size_t before;
        const char* message;
    };
    const Bad table[] = {
        {"\"A\",\"\",100000\r\n", 0,
         "Line 1: the number 100000 in column 3 (BUYPRICE) is outside -99999.99 to 99999.99"},
        {"\"A\",\"note\nmore\r\nstill\"\r\n\"B\",\"\",-99999.995\r\n", 1,
         "Line 4: the number -99999.995 in column 3 (BUYPRICE) is outside -99999.99 to 99999.99"},
        {line({{1, "\"A\""}, {12, "1e5"}}), 0,
         "Line 1: the number 1e5 in column 12 (VALUE) is outside -99999.99 to 99999.99"},
        {line({{1, "\"A\""}}) + line({{1, "\"B\""}, {25, "2147483648"}}), 1,
         "Line 2: the number 2147483648 in column 25 (CREATEDDATE) is outside -2147483648 to 2147483647"},
        // A stray quotation mark would make one value of every line after it: the books on them
        // would be lost without a word.
        {"\"A\",\"open", 0,
         "Line 1: the file ends inside the value in column 2 (BUYDATE), whose closing quotation mark is "
         "missing; the lines after its opening one would become part of it"},
        {"\"A\"\r\n\"B\r\nC\r\nD", 1,
         "Line 4: the file ends inside the value in column 1 (TITLE), whose closing quotation mark is "
         "missing; the lines after its opening one would become part of it"},
    };
    for (const Bad& b : table) {
        SCOPED_TRACE(b.message);
        quillery::testing::TempFolder dir;
        quillery::testing::writeFile(dir.file("bad.csv"), b.file);
        const auto result = readAll(dir.file("bad.csv"));
        // The bad record itself is not among them, so a first line that fails gives zero.
        EXPECT_EQ(result.records.size(), b.before);
        // Sets a refused file apart from one read to its end, which gives kRecordNotAvailable; a
        // caller that ignored the difference would take a partial import for a complete one.
        EXPECT_EQ(result.endCode, records::kFileSystemError);
        EXPECT_EQ(result.endMessage, b.message);
    }
}

// Each byte that is not UTF-8 is read as Windows-1252, and only that byte: the UTF-8 of the same
// file stays as it is, however far from the stray byte. The lines where bytes were converted are
// counted.
TEST(CsvReader, BytesThatAreNotUtf8AreReadAsWindows1252OneByOne) {
    quillery::testing::TempFolder dir;
    // In UTF-8, E9 opens a character of three bytes, but here a space or another E9 follows, which
    // cannot continue it. So it is converted alone and the next byte is looked at afresh, which
    // the run of 60 in the third record repeats without a break.
    const std::string cp1252 = "\"Caf\xe9 cr\xe8me\",\"\x80 5\",1\r\n\"\x93quoted\x94 \xe0 la carte\"\r\n" +
                               line({{1, "\"" + std::string(60, '\xe9') + "\""}});
    quillery::testing::writeFile(dir.file("w.csv"), cp1252);
    auto result = readAll(dir.file("w.csv"));
    ASSERT_EQ(result.records.size(), 3u);
    EXPECT_EQ(fieldText(result.records[0], "TITLE"), "Caf\xc3\xa9 cr\xc3\xa8me");
    EXPECT_EQ(fieldText(result.records[0], "BUYDATE"), "\xe2\x82\xac 5");
    EXPECT_EQ(fieldText(result.records[1], "TITLE"), "\xe2\x80\x9cquoted\xe2\x80\x9d \xc3\xa0 la carte");
    // 60 letters of two bytes each: the title holds them all.
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "\xc3\xa9";
    EXPECT_EQ(fieldText(result.records[2], "TITLE"), sixty);

    // Valid UTF-8 for more than a buffer's worth, then one stray byte.
    std::string mixed = "\"\xc3\xa9\"\r\n";
    // The long CONTENTS value makes each line about 3000 bytes, so passing 3 MiB takes only about
    // a thousand records, which readAll returns all at once.
    const std::string filler = line({{1, "\"filler\""}, {34, "\"" + std::string(3000, 'n') + "\""}});
    while (mixed.size() < (size_t(3) << 20)) mixed += filler;
    // Both stray bytes stand on the last line, so the file counts as one converted line further
    // down.
    mixed += "\"stray \xe9 and \x80\"\r\n";
    quillery::testing::writeFile(dir.file("m.csv"), mixed);
    result = readAll(dir.file("m.csv"));
    // Makes sure that front and back below are different records with filler between them.
    ASSERT_GT(result.records.size(), 2u);
    // Would fail if one stray byte switched the whole file to Windows-1252: C3 A9 would then
    // become two characters.
    EXPECT_EQ(fieldText(result.records.front(), "TITLE"), "\xc3\xa9");
    EXPECT_EQ(fieldText(result.records.back(), "TITLE"), "stray \xc3\xa9 and \xe2\x82\xac");

    // The lines with converted bytes, counted once each.
    struct Count {
        std::string file;
        int64_t lines;
    };
    const Count counts[] = {
        {cp1252, 3},
        {mixed, 1},
        {"\"\xc3\xa9t\xc3\xa9\"\r\n", 0},
        {"\"a\xe9\",\"b\xe9\"\r\n\"c\"\r\n\"\xe9\"\r\n", 2},
        {"\"one\n\xe9\ntwo\xe9\"\r\n", 2},
    };
    for (const Count& c : counts) {
        quillery::testing::writeFile(dir.file("c.csv"), c.file);
        // The reader is used directly instead of through readAll because the count is asked of the
        // reader itself.
        exchange::CsvReader reader(store::bookFileDecl());
        ASSERT_EQ(reader.open(dir.file("c.csv")), 0);
        store::BookRecord rec;
        // Reads to the end before the count is compared, as conversions on later lines, like the
        // one at the end of mixed, have to be in it. The records themselves are not needed, so one
        // buffer serves for all.
        while (reader.next(rec.image()) == 0) {
        }
        // The first 40 bytes are enough to tell the files apart, and keep the 3 MiB one out of a
        // failure message.
        EXPECT_EQ(reader.convertedLines(), c.lines) << c.file.substr(0, 40);
    }
}

// A character that the reading's pieces (1 MiB) cut in two is read whole, not as Windows-1252.
TEST(CsvReader, CharactersCutBetweenReadingPiecesStayWhole) {
    quillery::testing::TempFolder dir;
    // Characters of two, three and four bytes.
    const std::string characters[] = {"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9d\x84\x9e"};
    for (const std::string& ch : characters) {
        // Tries every place where the character can be split: one for two bytes, two for three and
        // three for four, so six files in all.
        for (size_t cut = 1; cut < ch.size(); ++cut) {
            // The character starts `cut` bytes before the end of the first piece.
            const size_t start = (size_t(1) << 20) - cut;
            // Five bytes besides the filler stand before the character: x and the comma, CR LF,
            // and the opening quotation mark. With cut = 1, start is 1048575 and the filler
            // 1048570 bytes long, so the first byte of the character is the last of the first
            // piece.
            const std::string file = "x," + std::string(start - 5, 'p') + "\r\n\"" + ch + "\"\r\n";
            // Guards the arithmetic above: if the layout of the line changed, the character would
            // no longer lie across the boundary and the test would pass without testing anything.
            ASSERT_EQ(file.find(ch), start);
            quillery::testing::writeFile(dir.file("cut.csv"), file);
            exchange::CsvReader reader(store::bookFileDecl());
            ASSERT_EQ(reader.open(dir.file("cut.csv")), 0);
            store::BookRecord rec;
            // The first record is only the filler; the character is in the second.
            ASSERT_EQ(reader.next(rec.image()), 0);
            ASSERT_EQ(reader.next(rec.image()), 0);
            EXPECT_EQ(fieldText(rec, "TITLE"), ch);
            // The right title alone would not show that no other byte was taken for Windows-1252;
            // a count of zero does.
            EXPECT_EQ(reader.convertedLines(), 0);
        }
    }
}

// Whether records end at line feeds is decided for the whole file: one CR LF anywhere, even past the
// first megabytes, makes CR LF the only record terminator.
TEST(CsvReader, OneCrLfAnywhereKeepsLineFeedsInsideRecords) {
    quillery::testing::TempFolder dir;
    std::string lf;
    while (lf.size() < (size_t(3) << 20)) lf += "\"A book\",x\n";
    quillery::testing::writeFile(dir.file("lf.csv"), lf);
    exchange::CsvReader reader(store::bookFileDecl());
    ASSERT_EQ(reader.open(dir.file("lf.csv")), 0);
    // Asked before any record is read, so the answer has to be settled by open, which must look
    // through the whole file for a CR LF.
    EXPECT_TRUE(reader.lineFeedEnds());
    quillery::testing::writeFile(dir.file("crlf.csv"), lf + "\"last\"\r\n");
    // The same reader is opened again on another file, so the answer from the first file must not
    // carry over.
    ASSERT_EQ(reader.open(dir.file("crlf.csv")), 0);
    EXPECT_FALSE(reader.lineFeedEnds());
    store::BookRecord rec;
    // With line feeds now ordinary characters, the first value still ends at its closing quotation
    // mark and comma. The second starts with x and runs over the line feed into the next line, and
    // so on to the CR LF at the very end; values past the 35th are dropped.
    ASSERT_EQ(reader.next(rec.image()), 0);
    EXPECT_EQ(fieldText(rec, "TITLE"), "A book");
    EXPECT_EQ(reader.next(rec.image()), records::kRecordNotAvailable);  // the rest is one record's tail
}

TEST(CsvReader, MissingFileAndReadingPastTheEnd) {
    quillery::testing::TempFolder dir;
    exchange::CsvReader reader(store::bookFileDecl());
    // A failed open leaves the reader usable: the same object opens a real file next.
    EXPECT_EQ(reader.open(dir.file("none.csv")), records::kFileNotFound);
    quillery::testing::writeFile(dir.file("one.csv"), "\"A\"\r\n");
    ASSERT_EQ(reader.open(dir.file("one.csv")), 0);
    store::BookRecord rec;
    EXPECT_EQ(reader.next(rec.image()), 0);
    EXPECT_EQ(reader.next(rec.image()), records::kRecordNotAvailable);
    // Asking again after the end gives the same answer, so a caller may repeat the call without
    // getting an old record or another error.
    EXPECT_EQ(reader.next(rec.image()), records::kRecordNotAvailable);
    // The code is also kept where records::errorCode() finds it, and must agree with what next
    // returned.
    EXPECT_EQ(records::errorCode(), records::kRecordNotAvailable);
}

}  // namespace
