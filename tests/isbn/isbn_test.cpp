#include "isbn/isbn.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace quillery::isbn;

namespace {

// Published numbers: The Hobbit (HarperCollins 1991), the ISBN-10 and ISBN-13 worked examples of the
// ISBN users' manual (0-306-40615-2), a number whose ISBN-10 check digit is X, and a French 979 number.
struct Case {
    const char* text;
    Form form;
    bool right;
    const char* canonical;
    const char* note;
};

const Case kCases[] = {
    {"0261102214", Form::Isbn10, true, "9780261102217", ""},
    {"0-261-10221-4", Form::Isbn10, true, "9780261102217", ""},
    {"978-0-261-10221-7", Form::Isbn13, true, "9780261102217", ""},
    {"9780261102217", Form::Isbn13, true, "9780261102217", ""},
    {"=\"9780261102217\"", Form::Isbn13, true, "9780261102217", ""},     // spreadsheet guard
    {"  978 0 261 10221 7  ", Form::Isbn13, true, "9780261102217", ""},  // blanks
    {"9780261102217 52499", Form::Isbn13, true, "9780261102217", ""},    // 5-digit add-on
    {"0-306-40615-2", Form::Isbn10, true, "9780306406157", ""},
    {"978-0-306-40615-7", Form::Isbn13, true, "9780306406157", ""},
    {"0-8044-2957-X", Form::Isbn10, true, "9780804429573", ""},
    {"0-8044-2957-x", Form::Isbn10, true, "9780804429573", ""},
    {"979-10-90636-07-1", Form::Isbn13, true, "9791090636071", ""},
    {"9780261102218", Form::Isbn13, false, "9780261102218", "check digit should be 7"},
    {"978-0-261-10221-8", Form::Isbn13, false, "9780261102218", "check digit should be 7"},
    {"0261102215", Form::Isbn10, false, "0261102215", "check digit should be 4"},
    {"0-8044-2957-3", Form::Isbn10, false, "0804429573", "check digit should be X"},
    {"hello", Form::NotIsbn, false, "HELLO", "not an ISBN"},
    {"02611022X4", Form::NotIsbn, false, "02611022X4", "not an ISBN"},        // X only at the end
    {"1234567890123", Form::NotIsbn, false, "1234567890123", "not an ISBN"},  // an EAN, not a book
    {"026110221", Form::NotIsbn, false, "026110221", "not an ISBN"},
    {"", Form::Empty, false, "", ""},
    {" - ", Form::Empty, false, "", ""},
};

}  // namespace

TEST(Isbn, ReadsChecksAndCanonicalisesPublishedNumbers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const Reading r = read(c.text);
        EXPECT_EQ(r.form, c.form);
        EXPECT_EQ(r.checkDigitRight(), c.right);
        EXPECT_EQ(canonical(c.text), c.canonical);
        EXPECT_EQ(checkNote(c.text), c.note);
    }
    EXPECT_EQ(read("9780261102217 52499").addOn, "52499");
    EXPECT_EQ(read("978026110221712").addOn, "12");
}

TEST(Isbn, ConvertsBetweenTenAndThirteen) {
    EXPECT_EQ(to13("0-261-10221-4"), "9780261102217");
    EXPECT_EQ(to13("080442957X"), "9780804429573");
    EXPECT_EQ(to10("978-0-261-10221-7"), "0261102214");
    EXPECT_EQ(to10("9780804429573"), "080442957X");
    EXPECT_EQ(to10("979-10-90636-07-1"), std::nullopt);  // 979 numbers have no ISBN-10
    EXPECT_EQ(to13("0261102215"), std::nullopt);         // wrong check digit: no conversion
    EXPECT_EQ(to10("9780261102218"), std::nullopt);
    EXPECT_EQ(to13("9780261102217"), std::nullopt);
    EXPECT_EQ(isbn10CheckDigit("030640615"), '2');
    EXPECT_EQ(isbn13CheckDigit("978030640615"), '7');
}

// The lookup value is computed by SQLite from the stored field; texts of one canonical form must get
// one lookup value there, and a typed ISBN must find each of its stored spellings.
TEST(Isbn, LookupExpressionGivesOneValueToOneCanonicalForm) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT " + lookupExpression("?1");
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    auto lookup = [&](const std::string& text) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    };
    for (const Case& a : kCases) {
        for (const Case& b : kCases) {
            if (canonical(a.text) != canonical(b.text)) continue;
            SCOPED_TRACE(std::string(a.text) + " / " + b.text);
            EXPECT_EQ(lookup(a.text), lookup(b.text));
        }
    }
    EXPECT_EQ(lookup("978-0-261-10221-7"), "026110221");
    EXPECT_EQ(lookup("979-10-90636-07-1"), "979109063607");
    EXPECT_NE(lookup("0306406152"), lookup("0261102214"));
    sqlite3_finalize(st);
    sqlite3_close(db);
}
