/*
 * Checks the book record that a collection file stores as one fixed image: its declared offsets
 * and widths, its blank state, copying it as raw bytes, and the keys that buildKeys derives from
 * title and author. The layout is compared with a table written out by hand, while the other tests
 * fill a record through its fields and look at the result. Widths count characters, so several
 * cases use letters of two to four bytes.
 */
#include "store/book_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/records/schema.h"

using namespace quillery::store;

// The declared layout is what collection files are checked against: made by an older version, whose
// image was this layout byte for byte, they still open.
TEST(BookRecord, LayoutMatchesTheFixedImage) {
    const auto& d = bookFileDecl();
    // The last field, CAST, starts at 6516 and is 8000 wide, which gives 14516. This counts
    // characters: the image in memory is larger, as 8000 characters of four bytes already take
    // 32000 bytes.
    EXPECT_EQ(d.declaredSize(), 14516);
    EXPECT_EQ(quillery::records::schema::fingerprint(d), "837542d8374ef1bf");
    // These two stop the test on failure because the code below indexes both lists, and a shorter
    // list would be read past its end.
    ASSERT_EQ(d.fields.size(), 35u);
    ASSERT_EQ(d.keys.size(), 24u);
    struct Expect {
        const char* name;
        int offset;
        int width;
    };
    // Each offset is the sum of the widths before it, with no gap for alignment: DELETED takes one
    // place at 1208 and CREATEDDATE follows at 1209. A changed width therefore moves every later
    // field.
    const Expect table[] = {{"TITLE", 0, 100},        {"BUYDATE", 100, 20},       {"BUYPRICE", 120, 4},
                            {"GIVENTO", 124, 50},     {"DATEGIVEN", 174, 20},     {"CATEGORY", 194, 80},
                            {"AUTHOR", 274, 80},      {"REVIEW", 354, 15},        {"LOCATION", 369, 80},
                            {"LENGTH", 449, 25},      {"EDITION", 474, 80},       {"VALUE", 554, 4},
                            {"ISBN", 558, 50},        {"COPYDATE", 608, 50},      {"PRINTDATE", 658, 50},
                            {"CUSTOM1", 708, 50},     {"PUBLISHER", 758, 80},     {"CUSTOM2", 838, 50},
                            {"CONDITION", 888, 80},   {"RATING", 968, 10},        {"LENTTO", 978, 80},
                            {"DATELENT", 1058, 30},   {"GRAPHICFILE", 1088, 120}, {"DELETED", 1208, 1},
                            {"CREATEDDATE", 1209, 4}, {"CREATEDTIME", 1213, 4},   {"CHANGEDDATE", 1217, 4},
                            {"CHANGEDTIME", 1221, 4}, {"AUTHORKEY", 1225, 80},    {"STAR2KEY", 1305, 80},
                            {"STAR3KEY", 1385, 80},   {"TITLEKEY", 1465, 50},     {"LISTBYSTARS", 1515, 1},
                            {"CONTENTS", 1516, 5000}, {"CAST", 6516, 8000}};
    for (size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(d.fields[i].name, table[i].name);
        EXPECT_EQ(d.declaredOffset(int(i)), table[i].offset);
        EXPECT_EQ(d.fields[i].declaredWidth(), table[i].width);
    }
    EXPECT_EQ(d.keys[kTitleKeyKey].name, "TITLEKEYKEY");
    EXPECT_EQ(d.keys[kValueKey].name, "VALUEKEY");
    EXPECT_TRUE(d.keys[kReservedKey].attrs & quillery::records::kIndexOnly);
    EXPECT_FALSE(d.keys[kCreatedKey].attrs & quillery::records::kOpt);
}

TEST(BookRecord, ClearedRecordIsBlankAndZero) {
    BookRecord r;
    r.title = "x";
    r.deleted = 1;
    r.created.date = 77;
    r.clear();
    EXPECT_TRUE(r.title.blank());
    EXPECT_EQ(r.deleted, 0);
    EXPECT_EQ(r.created.date, 0);
    EXPECT_EQ(r.value.cents(), 0);
    // Clearing fills a text field with blanks up to its end, not with zero bytes; the last place
    // of the widest field shows it.
    EXPECT_EQ(r.cast.view().back(), ' ');
}

TEST(BookRecord, CopyOfImageIsByteIdentical) {
    BookRecord a;
    std::string cast;
    for (int i = 0; i < 8000; ++i) cast += "\xf0\x9f\x93\x9a";  // the widest characters fill it
    a.cast = cast;
    a.contents = "notes";
    BookRecord b;
    std::memcpy(b.image(), a.image(), kRecordSize);
    EXPECT_EQ(std::memcmp(a.image(), b.image(), kRecordSize), 0);
    // 0x9a is the last of the four bytes of each character, so finding it at the end shows that
    // the text was not cut within a character.
    EXPECT_EQ(b.cast.view().back(), '\x9a');
    EXPECT_EQ(b.cast.str(), cast);
}

// Repeats a whole UTF-8 letter; the fill constructor of std::string repeats a single char only.
std::string repeat(const char* letter, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += letter;
    return s;
}

TEST(BuildKeys, TitleAndAuthorKeys) {
    struct Case {
        std::string title, author, titleKey, authorKey;
    };
    // Without an author the title key still gets its empty brackets, but the author key stays
    // blank. Sixty letters T fill the title key's 50 places, leaving no room for the author. In
    // the last row 40 letters, a blank and a bracket leave 38 of the author key's 80 places for
    // the title, and the closing bracket is lost.
    const Case cases[] = {
        {"Dune", "", "Dune ()", ""},
        {"Dune", "Frank Herbert", "Dune (Frank Herbert)", "Frank Herbert (Dune)"},
        {std::string(60, 'T'), "A", std::string(50, 'T'), "A (" + std::string(60, 'T') + ")"},
        // Widths count characters: 47 characters in 51 bytes fit the title key of 50.
        {"\xc5\x92uvres compl\xc3\xa8tes \xe2\x80\x94 Tome 1", "Baudelaire, Charles",
         "\xc5\x92uvres compl\xc3\xa8tes \xe2\x80\x94 Tome 1 (Baudelaire, Charles)",
         "Baudelaire, Charles (\xc5\x92uvres compl\xc3\xa8tes \xe2\x80\x94 Tome 1)"},
        {repeat("\xd0\x96", 60), repeat("\xd0\xaf", 40), repeat("\xd0\x96", 50),
         repeat("\xd0\xaf", 40) + " (" + repeat("\xd0\x96", 38)},
    };
    for (const auto& c : cases) {
        BookRecord r;
        r.title = c.title;
        r.author = c.author;
        buildKeys(r);
        EXPECT_EQ(r.titleKey.str(), c.titleKey);
        EXPECT_EQ(r.authorKey.str(), c.authorKey);
    }
}
