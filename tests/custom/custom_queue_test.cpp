// The value list of each of the sixteen fields the custom report offers.
#include "custom/custom_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/damaged_collection.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

using namespace quillery;

// Writes small collections into a temporary folder and checks the value list that buildCustomQueue
// makes from them for one custom report field. A test fills its records, builds their keys, writes
// the collection, and then compares the values, the `whole` flag or the error of the returned
// queue. The field is passed as a pointer into kCustomFields, and a null pointer gives an empty
// list. Without a filing the lists are expected in byte order of their text; with a LibraryFiling
// passed as third argument they come in the order of that filing.
TEST(CustomQueue, EachFieldListsItsOwnValuesOfLiveBooks) {
    const quillery::testing::TempFolder folder{"custom-queue"};
    const std::string path = folder.file("books.qly");
    std::vector<store::BookRecord> books;
    // Two books that give every field a value of its own, and a deleted one that gives others.
    auto book = [&](const std::string& v, int64_t cents, uint8_t deleted) {
        // The reference holds only until the next emplace_back, which may move the records, so
        // each call finishes with its record before another is added.
        store::BookRecord& rec = books.emplace_back();
        rec.title = v + " title";
        rec.author = v + " author";
        rec.location = v + " location";
        rec.edition = v + " edition";
        rec.category = v + " category";
        rec.review = v + " review";
        rec.rating = v + " rating";
        rec.isbn = v + " isbn";
        rec.condition = v + " condition";
        rec.publisher = v + " publisher";
        rec.length = v + " length";
        // A failed ASSERT_TRUE returns from the lambda alone, which is why the lambda must return
        // void; the test itself would go on.
        ASSERT_TRUE(rec.value.setCents(cents));
        rec.copyDate = v + " copydate";
        rec.printDate = v + " printdate";
        rec.custom1 = v + " custom1";
        rec.custom2 = v + " custom2";
        rec.deleted = deleted;
        // Comes after all the fields are set, because the sort keys are made from them.
        store::buildKeys(rec);
    };
    // The book "b" is written before "a", so a list left in the order of the file would fail the
    // comparisons below.
    book("b", 1250, 0);
    book("a", 300, 0);
    book("gone", 999, 1);
    quillery::testing::writeCollection(path, books);

    // Runs parallel to kCustomFields, one suffix for each index. Index 11 is the value field,
    // which is compared with numbers instead, so its suffix is blank. A change in the order of the
    // fields needs the same change here.
    const char* suffix[] = {"title",    "author",    "location",  "edition",   "category", "review",
                            "rating",   "isbn",      "condition", "publisher", "length",   "",
                            "copydate", "printdate", "custom1",   "custom2"};
    const auto& fields = custom::kCustomFields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::vector<std::string> got = custom::buildCustomQueue(path, &fields[i]).values;
        // 1250 cents are listed as 12.5 and 300 cents as 3, without trailing zeros. The order is
        // that of text: '1' sorts before '3', so the larger amount stands first.
        if (fields[i].caption == 8)  // the value, as plain decimal text
            EXPECT_EQ(got, (std::vector<std::string>{"12.5", "3"}));
        else
            EXPECT_EQ(
                got, (std::vector<std::string>{std::string("a ") + suffix[i], std::string("b ") + suffix[i]}))
                << fields[i].column;
    }
    EXPECT_TRUE(custom::buildCustomQueue(path, nullptr).values.empty());
    // A file that cannot be read is told by `whole` being false; an empty list alone could also
    // mean that no book has a value.
    EXPECT_FALSE(custom::buildCustomQueue(path + ".missing", &fields[0]).whole);
}

// A text field's list comes from the field's key alone, so a damaged page of records leaves it
// whole; the value's list is read from the records, and a damaged page there gives no list rather
// than a short one.
TEST(CustomQueue, ADamagedPageGivesNoListRatherThanAShortOne) {
    const quillery::testing::TempFolder folder{"custom-queue"};
    const std::string path = folder.file("damaged.qly");
    quillery::testing::writeBooks(path, 300);
    const custom::CustomField* title = &custom::kCustomFields[0];
    // Taken before the damage, as the measure for the list taken after it.
    const std::vector<std::string> titles = custom::buildCustomQueue(path, title).values;
    ASSERT_EQ(titles.size(), 300u);
    quillery::testing::zeroLeafPage(path);
    const custom::CustomQueue fromKey = custom::buildCustomQueue(path, title);
    EXPECT_TRUE(fromKey.whole);
    EXPECT_EQ(fromKey.values, titles);
    const custom::CustomField* value = &custom::kCustomFields[11];
    // The index 11 is written by hand, so this stops the test if the table is reordered and
    // another field stands there.
    ASSERT_EQ(value->caption, 8);
    const custom::CustomQueue fromRecords = custom::buildCustomQueue(path, value);
    EXPECT_FALSE(fromRecords.whole);
    EXPECT_TRUE(fromRecords.values.empty());
    EXPECT_EQ(fromRecords.error.fileCode(), "11") << fromRecords.error.message();
}

// The key orders values without regard to case; the list orders them by their bytes, each once,
// of live books only.
TEST(CustomQueue, ValuesEqualButForCaseAreListedApartInByteOrder) {
    const quillery::testing::TempFolder folder{"custom-queue"};
    const std::string path = folder.file("books.qly");
    std::vector<store::BookRecord> books;
    // "dune" and "Dune" each stand twice on live books and must be listed once. "DUNE" and "Zed"
    // stand on deleted books only, and the last title is empty; none of these three may be listed.
    const std::pair<const char*, uint8_t> titles[] = {
        {"dune", 0}, {"Dune", 0}, {"DUNE", 1}, {"dune", 0}, {"Émile", 0}, {"émile", 0}, {"[x]", 0},
        {"_y", 0},   {"b", 0},    {"B", 0},    {"a", 0},    {"Dune", 0},  {"Zed", 1},   {"", 0}};
    for (const auto& [title, deleted] : titles) {
        store::BookRecord& rec = books.emplace_back();
        rec.title = title;
        rec.author = std::string("Author of ") + title;
        rec.deleted = deleted;
        store::buildKeys(rec);
    }
    quillery::testing::writeCollection(path, books);
    // The first bytes rise from B (0x42) and D (0x44) over [ (0x5B) and _ (0x5F) to a (0x61). Both
    // accented letters begin with 0xC3, and their second bytes, 0x89 and 0xA9, put É before é.
    EXPECT_EQ(custom::buildCustomQueue(path, &custom::kCustomFields[0]).values,
              (std::vector<std::string>{"B", "Dune", "[x]", "_y", "a", "b", "dune", "Émile", "émile"}));
}

TEST(CustomQueue, LibraryFilingOffersTheValuesInItsOrder) {
    const quillery::testing::TempFolder folder{"custom-queue"};
    const std::string path = folder.file("books.qly");
    std::vector<store::BookRecord> books(4);
    const char* titles[] = {"Zorba", "The Hobbit", "Émile", "apple pie"};
    // Two books share 300 cents, so "3" must come out once; the zero is a value like any other and
    // is listed as "0".
    const int64_t cents[] = {1250, 300, 300, 0};
    for (size_t i = 0; i < books.size(); ++i) {
        books[i].title = titles[i];
        ASSERT_TRUE(books[i].value.setCents(cents[i]));
        store::buildKeys(books[i]);
    }
    quillery::testing::writeCollection(path, books);
    const filing::LibraryFiling root("C");
    const custom::CustomField* title = &custom::kCustomFields[0];
    const custom::CustomField* value = nullptr;
    for (const auto& f : custom::kCustomFields)
        if (f.caption == 8) value = &f;
    // The value field is searched by its caption, and the pointer stays null if no field has it.
    ASSERT_NE(value, nullptr);
    // The leading "The" is passed over, so The Hobbit files under H, and Émile files as if it
    // began with a plain E.
    EXPECT_EQ(custom::buildCustomQueue(path, title, &root).values,
              (std::vector<std::string>{"apple pie", "Émile", "The Hobbit", "Zorba"}));
    // The filing orders amounts as numbers, 0, 3, 12.5; without it, in the next check, they are
    // ordered as text and 12.5 comes before 3.
    EXPECT_EQ(custom::buildCustomQueue(path, value, &root).values,
              (std::vector<std::string>{"0", "3", "12.5"}));
    EXPECT_EQ(custom::buildCustomQueue(path, value).values, (std::vector<std::string>{"0", "12.5", "3"}));
    EXPECT_EQ(custom::buildCustomQueue(path, title).values,
              (std::vector<std::string>{"The Hobbit", "Zorba", "apple pie", "Émile"}));
}

TEST(CustomQueue, TitlesFileInTheLanguageTheirBooksName) {
    const quillery::testing::TempFolder folder{"custom-queue"};
    const std::string path = folder.file("books.qly");
    std::vector<store::BookRecord> books(4);
    // Each row is a title and the language of its book. The two French books spell the language
    // differently, yet their common title must be offered once.
    const char* titles[][2] = {
        {"Le Petit Prince", "fr"}, {"Die Hard", ""}, {"Nada", "es"}, {"Le Petit Prince", "French"}};
    for (size_t i = 0; i < books.size(); ++i) {
        books[i].title = titles[i][0];
        // The language goes into the same field that is named to ofEnvironment below.
        books[i].custom1 = titles[i][1];
        store::buildKeys(books[i]);
    }
    books[1].deleted = 1;  // a deleted book offers nothing
    quillery::testing::writeCollection(path, books);
    // The environment's filing with the language field, whatever the test's locale, files these
    // the same way: "Le" is an article in French only.
    const filing::LibraryFiling& byField = filing::LibraryFiling::ofEnvironment("CUSTOM1");
    const custom::CustomField* title = &custom::kCustomFields[0];
    // With its article passed over, Le Petit Prince files under P, after Nada; were "Le" counted,
    // it would file under L and come first.
    EXPECT_EQ(custom::buildCustomQueue(path, title, &byField).values,
              (std::vector<std::string>{"Nada", "Le Petit Prince"}));
}
