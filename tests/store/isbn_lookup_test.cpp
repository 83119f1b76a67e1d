// The ISBN lookup of the collection file: an index beside the keys that finds a book by its ISBN in
// any spelling, made for files that lack it, and answered by a scan where it cannot be made.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "support/temp_folder.h"

namespace quillery::store {
namespace {

using records::KeyedFile;

class IsbnLookup : public ::testing::Test {
  protected:
    quillery::testing::TempFolder folder{"isbn"};
    std::string path = folder.file("books.qly");
    BookRecord rec;
    KeyedFile file{bookFileDecl(), std::span<char>(rec.image(), kRecordSize)};
    std::vector<int32_t> hobbits;

    void SetUp() override {
        file.setName(path);
        ASSERT_EQ(file.create(), 0);
        ASSERT_EQ(file.open(), 0);
        rec.clear();
        ASSERT_EQ(file.add(), 0);  // the header record
        for (const char* isbn :
             {"0261102214", "978-0-261-10221-7", "=\"9780261102217\"", "0-306-40615-2", ""}) {
            rec.clear();
            rec.title = "A book";
            rec.isbn = isbn;
            ASSERT_EQ(file.add(), 0);
            if (std::string_view(isbn).find("10221") != std::string_view::npos)
                hobbits.push_back(file.pointer());
        }
        ASSERT_EQ(file.close(), 0);
    }
    void TearDown() override { (void)file.close(); }

    std::string sql(const std::string& query) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::string out;
        auto collect = [](void* o, int n, char** values, char**) {
            for (int i = 0; i < n; ++i)
                *static_cast<std::string*>(o) += std::string(values[i] ? values[i] : "") + "\n";
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, query.c_str(), collect, &out, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return out;
    }
    std::vector<int32_t> lookup(std::string_view isbn) {
        std::vector<int32_t> found;
        EXPECT_EQ(file.lookup(kIsbnLookup, isbn, found), 0);
        return found;
    }
};

TEST_F(IsbnLookup, FindsEverySpellingOfOneIsbnThroughItsIndex) {
    ASSERT_EQ(file.open(records::kReadOnly | records::kDenyNone), 0);
    EXPECT_EQ(lookup("9780261102217"), hobbits);
    EXPECT_EQ(lookup("0-261-10221-4"), hobbits);
    EXPECT_EQ(lookup("9780306406157").size(), 1u);
    EXPECT_TRUE(lookup("9791090636071").empty());
    EXPECT_TRUE(lookup("").empty());  // blank fields have no entry
    EXPECT_EQ(sql("SELECT count(*) FROM sqlite_schema WHERE name = 'lookup_ISBN'"), "1\n");
    // The query uses the index, not a scan of the records.
    const std::string column = "\"ISBN\"";
    const std::string plan = sql("EXPLAIN QUERY PLAN SELECT pointer FROM records WHERE \"ISBN\" <> '' AND " +
                                 bookFileDecl().lookups[0].expression(column) + " = '026110221'");
    EXPECT_NE(plan.find("lookup_ISBN"), std::string::npos) << plan;
}

TEST_F(IsbnLookup, AFileWithoutTheIndexIsReadByAScanAndGainsItWhenOpenedForWriting) {
    sql("DROP INDEX lookup_ISBN");  // as a file written before the lookup existed
    ASSERT_EQ(file.open(records::kReadOnly | records::kDenyNone), 0);
    EXPECT_EQ(lookup("0261102214"), hobbits);
    EXPECT_EQ(sql("SELECT count(*) FROM sqlite_schema WHERE name = 'lookup_ISBN'"), "0\n");
    ASSERT_EQ(file.close(), 0);
    ASSERT_EQ(file.open(), 0);
    EXPECT_EQ(sql("SELECT count(*) FROM sqlite_schema WHERE name = 'lookup_ISBN'"), "1\n");
    EXPECT_EQ(lookup("0261102214"), hobbits);
    // Writers keep it, also after a bulk load and its rebuild of the keys.
    rec.clear();
    rec.title = "Appended";
    rec.isbn = "978 0 261 10221 7";
    ASSERT_EQ(file.append(), 0);
    const int32_t appended = file.pointer();
    ASSERT_EQ(file.buildKeys(), 0);
    std::vector<int32_t> expected = hobbits;
    expected.push_back(appended);
    EXPECT_EQ(lookup("0261102214"), expected);
    EXPECT_EQ(sql("SELECT count(*) FROM sqlite_schema WHERE name = 'lookup_ISBN'"), "1\n");
    // The collection's own tables are untouched: the records table has its columns and nothing else.
    EXPECT_EQ(sql("SELECT count(*) FROM pragma_table_info('records')"), "36\n");
}

}  // namespace
}  // namespace quillery::store
