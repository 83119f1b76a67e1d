// The collection file with the book layout: whole record images through the store, the keys the
// reports walk and the filters they use.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/records/error.h"
#include "platform/records/filtered_view.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "support/temp_folder.h"

namespace quillery::store {
namespace {

using records::KeyedFile;

class BookFile : public ::testing::Test {
  protected:
    quillery::testing::TempFolder folder{"books"};
    BookRecord rec;
    KeyedFile file{bookFileDecl(), std::span<char>(rec.image(), kRecordSize)};

    void SetUp() override {
        file.setName(folder.file("books.qly"));
        ASSERT_EQ(file.create(), 0);
        ASSERT_EQ(file.open(), 0);
        rec.clear();
        ASSERT_EQ(file.add(), 0);  // the header record
    }
    void TearDown() override { (void)file.close(); }
    void addBook(std::string_view title, std::string_view author, int valueCents = 0,
                 std::string_view givenTo = "", uint8_t deleted = 0) {
        rec.clear();
        rec.title = title;
        rec.author = author;
        rec.givenTo = givenTo;
        ASSERT_TRUE(rec.value.setCents(valueCents));
        rec.deleted = deleted;
        buildKeys(rec);
        ASSERT_EQ(file.add(), 0);
    }
    std::string titles(int key, std::string_view filter = "", const records::Bindings& vars = {}) {
        records::FilteredView view(file);
        EXPECT_EQ(view.setOrder(key), 0);
        EXPECT_EQ(view.setFilter(filter, vars), 0) << records::fileError();
        std::string out;
        if (view.open() != 0) return "<open failed>";
        while (view.next() == 0) out += rec.title.str() + ";";
        return out;
    }
};

TEST_F(BookFile, AWholeRecordImageComesBackByteForByte) {
    rec.clear();
    rec.title = "Dune";
    rec.contents = std::string(5000, 'n');
    rec.cast = std::string(7999, 'c') + "Z";
    rec.created.date = 80000;
    rec.created.time = 360001;
    ASSERT_TRUE(rec.buyPrice.setCents(-99999));
    const BookRecord sent = rec;
    ASSERT_EQ(file.add(), 0);
    const int32_t ptr = file.pointer();
    rec.clear();
    ASSERT_EQ(file.get(ptr), 0);
    EXPECT_EQ(std::string(rec.image(), kRecordSize), std::string(sent.image(), kRecordSize));
}

TEST_F(BookFile, TheReportKeysOrderAndLeaveOutAsTheyShould) {
    addBook("dune", "Herbert", 0, "Ann");
    addBook("Dune", "");
    addBook("Emma", "Austen", 10000);
    addBook("", "");  // both blank: no entry in the given-to key
    // Case-insensitive title order keeps the two Dunes adjacent, then by category and author (blank first).
    EXPECT_EQ(titles(kTitleKeyKey), "Dune;dune;Emma;");
    // Every titled book is in the given-to key, the never-given ones first.
    EXPECT_EQ(titles(kGivenToKey), "Dune;Emma;dune;");
    // The creation key holds every record, the header included.
    EXPECT_EQ(titles(kCreatedKey), ";dune;Dune;Emma;;");
}

TEST_F(BookFile, TheReportFiltersSelectTheirBooks) {
    addBook("Cheap", "A", 0);
    addBook("Hundred", "B", 10000);
    addBook("One fifty", "C", 150);
    addBook("Gone", "D", 500, "", 1);
    EXPECT_EQ(titles(kValueKey, "MOV:Deleted = 0 AND MOV:VALUE <> ''"), "One fifty;Hundred;");
    EXPECT_EQ(titles(kTitleKeyKey, "MOV:Deleted = 0 AND MOV:TITLE <> ''"), "Cheap;Hundred;One fifty;");
    // The custom report's range compares the text forms: 100 lies between 1 and 2.
    records::Bindings vars;
    vars.setText("RangeLow", "1");
    vars.setText("RangeHigh", "2");
    EXPECT_EQ(titles(kValueKey,
                     "UPPER(MOV:Value) >= UPPER(RangeLow) AND UPPER(MOV:Value) <= UPPER(RangeHigh)", vars),
              "One fifty;Hundred;");
}

}  // namespace
}  // namespace quillery::store
